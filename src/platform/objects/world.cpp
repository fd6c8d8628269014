/*
 * Keeps the object trees of the game and drives component callbacks through their whole life.
 * Attach lists a component, Activate wakes and enables it and queues its start, and RunStarts
 * starts it, after which Dispatch begins to call it. Destroying an object or component that has
 * woken goes through a queue: FlushDestroyed runs the closing callbacks, unlinks the objects, then
 * purges the raw pointers in live_ and phaseLists_. A scene switch uses the same queue before the
 * builder runs.
 */
#include "platform/objects/world.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/log/log.h"

namespace rumbler {

namespace {
// Not owned; stays null until MakeCurrent is given a world.
World* g_currentWorld = nullptr;
}

World::World() = default;

World::~World() {
    // Runs while the members still exist, because OnDisable and OnDestroy may call back into this
    // world.
    Clear();
}

// The parent's child list or sceneRoots_ holds the owning pointer, which keeps the returned
// reference valid. An object made under an inactive parent starts inactive.
GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    object->transform_.parent_ = parent;
    if (parent)
        parent->transform_.children_.push_back(object);
    else
        sceneRoots_.push_back(object);
    object->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    ++objectCount_;
    return *object;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(sceneRoots_.size() + persistentRoots_.size());
    for (auto& r : sceneRoots_) out.push_back(r.get());
    for (auto& r : persistentRoots_) out.push_back(r.get());
    return out;
}

// "/Canvas/GameWinPlane" gives rootName "Canvas" and rest "GameWinPlane"; without a slash, rest is
// empty. Roots may share a name, so a failed search below one goes on to the next.
GameObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto* root : Roots())
        if (root->name == rootName && !root->destroyPending_)
            if (GameObject* found = root->Find(rest)) return found;
    return nullptr;
}

namespace {
// Without includeInactive an inactive object hides its whole subtree. A destroyed object with the
// right name is passed over, but its children are still searched.
GameObject* FindByNameIn(GameObject& o, std::string_view name, bool includeInactive) {
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (o.name == name && !o.isDestroyed()) return &o;
    for (auto& child : o.transform().children())
        if (GameObject* found = FindByNameIn(*child, name, includeInactive)) return found;
    return nullptr;
}
}  // namespace

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
    for (auto* root : Roots())
        if (GameObject* found = FindByNameIn(*root, name, includeInactive)) return found;
    return nullptr;
}

// Answers nullptr for an object that has no parent and is in neither root list, as after
// DestroyTree has unlinked it.
std::vector<std::shared_ptr<GameObject>>* World::SiblingListOf(GameObject& object) {
    if (GameObject* p = object.parent()) return &p->transform_.children_;
    for (auto* list : {&sceneRoots_, &persistentRoots_})
        for (auto& r : *list)
            if (r.get() == &object) return list;
    return nullptr;
}

void World::DetachRoot(GameObject& root) {
    if (root.parent()) return;
    for (auto* list : {&sceneRoots_, &persistentRoots_})
        std::erase_if(*list, [&](const std::shared_ptr<GameObject>& r) { return r.get() == &root; });
}

// --- lifecycle ---

void World::Attach(Component& c) {
    live_.push_back(&c);
    // Bit 0 stands for FixedUpdate, bit 1 for Update and bit 2 for LateUpdate: phases_ 5 enters
    // lists 0 and 2.
    for (int phase = 0; phase < 3; ++phase)
        if (c.phases_ & (1 << phase)) phaseLists_[phase].push_back(&c);
    if (c.owner_->activeInHierarchy_) Activate(c);
}

void World::Activate(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so an activation from inside Awake does not wake the component
        // again. A disabled component still gets Awake.
        c.awoken_ = true;
        c.Awake();
    }
    // Checked after Awake, which may have disabled or destroyed the component or activated it
    // already.
    if (c.destroyed_ || !c.enabled_ || c.enableNotified_ || !c.owner_->activeInHierarchy_) return;
    c.enableNotified_ = true;
    c.OnEnable();
    // Start runs once in a component's life; startQueued_ prevents a second entry when it is
    // switched off and on before RunStarts.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(c.weak_from_this());
    }
}

// Does nothing unless OnEnable was delivered, which keeps the two callbacks paired.
void World::Deactivate(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    c.OnDisable();
}

void World::RunStarts() {
    // Start may create components that need their own Start in the same pass.
    while (!pendingStart_.empty()) {
        // The batch is moved out because Start may push to pendingStart_, which would invalidate
        // the iteration.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& weak : batch) {
            auto c = weak.lock();
            if (!c) continue;
            // Cleared before the check, or a component that is inactive now could not be queued by
            // a later Activate.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;  // re-queued on activation
            c->started_ = true;
            c->Start();
        }
    }
}

template <class Fn>
void World::Dispatch(const std::vector<Component*>& list, Fn&& fn) {
    // Components added during the walk are appended and run from the next frame on (they have
    // not started yet); destroyed ones stay in the list until FlushDestroyed. Indexed, as the
    // walk may append.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Tested at each visit, so a component disabled by an earlier callback of this walk is
        // skipped.
        if (c->started_ && c->enableNotified_ && !c->destroyed_) fn(*c);
    }
}

void World::RunFixedUpdate() {
    Dispatch(phaseLists_[0], [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdate() {
    Dispatch(phaseLists_[1], [](Component& c) { c.Update(); });
}
void World::RunLateUpdate() {
    Dispatch(phaseLists_[2], [](Component& c) { c.LateUpdate(); });
}

// --- destruction ---

namespace {
// Lists parents before their children.
void MarkTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto& child : o.transform().children()) MarkTree(*child, out);
}
}  // namespace

// Marks the whole subtree at once but queues only its top. Destroying a child and then its parent
// queues both; in the reverse order the child is already marked and the second call returns.
void World::Destroy(GameObject& object) {
    if (object.destroyPending_) return;
    std::vector<GameObject*> tree;
    MarkTree(object, tree);
    for (GameObject* o : tree) {
        o->destroyPending_ = true;
        ++o->activationEpoch_;
    }
    destroyQueue_.push_back(object.weak_from_this());
}

void World::Destroy(Component& component) {
    componentDestroyQueue_.push_back(component.weak_from_this());
}

// The raw pointers go first and destroyed_ is set before the last erase, since that erase may free
// the component.
bool World::Discard(Component& component) {
    if (component.awoken_) return false;
    std::erase(live_, &component);
    for (auto& list : phaseLists_) std::erase(list, &component);
    component.destroyed_ = true;
    std::erase_if(component.owner_->components_, [&](const auto& c) { return c.get() == &component; });
    return true;
}

// Works in passes over the whole tree: every OnDisable comes before the first OnDestroy, and the
// objects stay linked until both are done.
void World::DestroyTree(GameObject& object) {
    std::vector<GameObject*> tree;
    MarkTree(object, tree);
    for (GameObject* o : tree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) Deactivate(*c);
    }
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    for (GameObject* o : tree)
        for (auto& c : o->components_) c->destroyed_ = true;
    liveDirty_ = true;
    // Counts the object itself: one with two children takes off 3.
    objectCount_ -= tree.size();
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    // parent_ must still be set here: DetachRoot tells a root by it, and the next line finds the
    // child list through it.
    DetachRoot(object);
    if (GameObject* p = object.parent()) std::erase(p->transform_.children_, keep);
    object.transform_.parent_ = nullptr;
    object.transform_.MarkWorldDirty();
}

void World::FlushDestroyed() {
    // Components and objects freed here may still be named by live_ until it is compacted,
    // so they are kept until the end of this call.
    std::vector<std::shared_ptr<void>> graveyard;
    // Loops because the callbacks may destroy more objects or components.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            // A component can be queued twice, or die with its object; the flag stops a second
            // OnDestroy.
            if (!c || c->destroyed_) continue;
            Deactivate(*c);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            liveDirty_ = true;
            std::erase(c->owner_->components_, c);
            graveyard.push_back(c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : objects) {
            auto o = weak.lock();
            if (!o) continue;
            DestroyTree(*o);
            graveyard.push_back(o);
        }
    }
    if (liveDirty_) {
        auto gone = [](Component* c) { return c->destroyed_; };
        std::erase_if(live_, gone);
        for (auto& list : phaseLists_) std::erase_if(list, gone);
        liveDirty_ = false;
    }
}

// Works on the topmost ancestor, so the whole tree moves to the list that UnloadScene leaves
// alone.
void World::MarkPersistent(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->persistent_) return;
    root->persistent_ = true;
    auto self = root->shared_from_this();
    std::erase(sceneRoots_, self);
    persistentRoots_.push_back(self);
}

// --- scenes ---

void World::RequestScene(std::string name) {
    // A later request in the same frame replaces this one; an empty name means that nothing is
    // pending.
    pendingScene_ = std::move(name);
}

void World::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneLoadedListeners_.push_back(std::move(listener));
}

void World::UnloadScene() {
    for (auto& root : std::vector(sceneRoots_)) Destroy(*root);
    FlushDestroyed();
}

void World::NotifySceneLoaded() {
    // Copied so that a listener may add another, which is first called at the next load.
    auto listeners = sceneLoadedListeners_;
    for (auto& l : listeners) l(sceneName_);
}

void World::ApplyPendingScene() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    // Cleared before any callback runs, so a scene requested by the builder or a listener waits
    // for the next call.
    pendingScene_.clear();
    UnloadScene();
    // Set after unloading, so OnDestroy handlers still read the old scene's name.
    sceneName_ = name;
    scenesEntered_.push_back(name);
    if (sceneBuilder_) sceneBuilder_(*this, name);
    NotifySceneLoaded();
}

void World::Clear() {
    // Scene roots are queued ahead of the persistent ones, so their callbacks can still reach
    // persistent objects.
    for (auto& root : std::vector(sceneRoots_)) Destroy(*root);
    for (auto& root : std::vector(persistentRoots_)) Destroy(*root);
    FlushDestroyed();
    persistentRoots_.clear();
    sceneRoots_.clear();
    pendingStart_.clear();
}

World& World::Current() {
    assert(g_currentWorld && "no engine is running");
    return *g_currentWorld;
}

// The caller can keep the answer and pass it back later to restore the previous world.
World* World::MakeCurrent(World* world) {
    return std::exchange(g_currentWorld, world);
}

}  // namespace rumbler
