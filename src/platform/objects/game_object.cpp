/*
 * Keeps the scene tree consistent while objects are switched, moved, searched, copied and
 * destroyed. Activation is a cached flag on each object that RefreshActive pushes down the tree;
 * SetActive and SetParent both finish there. Attaching, waking and destroying go through the
 * World. Instantiate builds on the same operations: it clones under an inactive holder, remaps
 * references and then reparents, which is the step that can activate the copy.
 */
#include "platform/objects/game_object.h"

#include <typeindex>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/world.h"

namespace rumbler {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string objectName, GameObject* parent) {
    return World::Current().CreateObject(std::move(objectName), parent);
}

void GameObject::SetLayer(int layer) {
    // Clamped to 0..31: -3 becomes 0 and 40 becomes 31.
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as being under an active one.
    RefreshActive(parent() ? parent()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this flag alone, so nothing below changes either. Switching on an object
    // under an inactive parent ends here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) ++activationEpoch_;
    // The loop runs over a copy, so a change to components_ during it cannot invalidate the
    // iteration, and the shared pointers keep the components alive.
    auto snapshot = components_;
    for (auto& c : snapshot) {
        if (c->destroyed_) continue;
        // The flag is read again because an earlier call in this loop may have switched the object
        // off; the remaining components are then not activated.
        if (now && activeInHierarchy_)
            world_.Activate(*c);
        else if (!now)
            world_.Deactivate(*c);
    }
    auto children = transform_.children_;
    // Passes the current flag, not `now`, so the children follow the latest state if it changed
    // during the loop above.
    for (auto& child : children) child->RefreshActive(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // IsChildOf also counts the object itself, so this refuses making an object its own parent
    // too.
    if (newParent && newParent->transform_.IsChildOf(transform_)) {
        Log::Warning("SetParent: " + Path() + " cannot become a child of its own descendant");
        return;
    }
    // Read before the parent changes, because the world pose is derived from the parent chain.
    Vec3 pos = transform_.position();
    float rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    // Holds the object while it is in neither list; the erased entry could be its last owner.
    std::shared_ptr<GameObject> self = shared_from_this();
    world_.DetachRoot(*this);
    if (GameObject* old = parent()) {
        auto& list = old->transform_.children_;
        std::erase(list, self);
    }
    transform_.parent_ = newParent;
    transform_.MarkWorldDirty();
    if (newParent)
        newParent->transform_.children_.push_back(self);
    else
        world_.sceneRoots_.push_back(self);
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        // World scale 6 under a parent of scale 2 becomes local 3. A parent axis of 0 cannot be
        // divided by, so there the world value is stored as the local one.
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        transform_.SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                  ps.z != 0 ? scale.z / ps.z : scale.z});
    } else {
        // The local values stay, but the world pose may differ under the new parent, so a new pose
        // version is taken.
        transform_.Touch();
    }
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped: "/a//b/" finds the same as "a/b", and an empty path gives this
        // object.
        if (step.empty()) continue;
        const GameObject* next = nullptr;
        // The first match is final. If two children are named "a" and just the second has a "b",
        // "a/b" gives nullptr.
        for (auto& child : at->transform_.children_)
            if (child->name == step && !child->destroyPending_) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    return parent() ? parent()->Path() + "/" + name : name;
}

Component& GameObject::AddComponent(std::shared_ptr<Component> component, std::string typeName) {
    component->owner_ = this;
    // A name passed in wins, then one already set, then the registered one. CloneTree creates the
    // copy of a component from this name.
    if (!typeName.empty()) {
        component->typeName_ = std::move(typeName);
    } else if (component->typeName_.empty()) {
        if (const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*component))))
            component->typeName_ = t->name;
    }
    components_.push_back(component);
    world_.Attach(*component);
    return *component;
}

void GameObject::RemoveComponent(Component& component) {
    world_.Destroy(component);
}

void Destroy(GameObject* object) {
    if (object) object->world().Destroy(*object);
}

void Destroy(Component* component) {
    if (component) component->gameObject().world().Destroy(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    object.world().MarkPersistent(object);
}

namespace {

// Copies parents before children and records each original with its copy in `pairs`, from which
// Instantiate later remaps references.
GameObject& CloneTree(const GameObject& original, GameObject* parent,
                      std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
    GameObject& copy = original.world().CreateObject(original.name, parent);
    pairs.emplace_back(&original, &copy);
    copy.tag = original.tag;
    copy.SetLayer(original.layer());
    copy.transform().SetLocalPosition(original.transform().localPosition());
    copy.transform().SetLocalRotation(original.transform().localRotation());
    copy.transform().SetLocalScale(original.transform().localScale());
    copy.SetActive(original.activeSelf());
    for (auto& c : original.components()) {
        std::shared_ptr<Component> fresh = ComponentRegistry::Create(c->typeName());
        if (!fresh) {
            Log::WarningOnce("instantiate:" + c->typeName(),
                             "Instantiate: component type without registration is not copied");
            continue;
        }
        // Fields and the enabled state are set before AddComponent, so they are in place when the
        // world attaches the component.
        c->CopyFieldsTo(*fresh);
        fresh->SetEnabled(c->enabled());
        copy.AddComponent(fresh);
    }
    for (auto& child : original.transform().children()) CloneTree(*child, &copy, pairs);
    return copy;
}

}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    World& world = original.world();
    // The copy is built under an inactive holder so that no Awake runs before the whole tree
    // and its references exist, then moved to its place.
    GameObject& holder = world.CreateObject("(instantiate)");
    holder.SetActive(false);
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    GameObject& copy = CloneTree(original, &holder, pairs);
    std::unordered_map<const GameObject*, GameObject*> copies(pairs.begin(), pairs.end());
    // Objects outside the copied tree are returned unchanged, so references to them are kept.
    ObjectMap map = [&copies](GameObject* o) -> GameObject* {
        auto it = copies.find(o);
        return it == copies.end() ? o : it->second;
    };
    for (auto& [from, to] : pairs)
        for (auto& c : to->components())
            if (const ComponentType* t = ComponentRegistry::Find(c->typeName()))
                for (const FieldInfo& f : t->fields) f.remap(*c, map);
    // Keeps the local pose, so the copy sits under its new parent as the original does under its
    // own.
    copy.SetParent(parent, false);
    // Comes after the move, since destroying the holder takes its children with it.
    world.Destroy(holder);
    return copy;
}

}  // namespace rumbler
