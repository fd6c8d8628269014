#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/game_object.h"

namespace rumbler {

// Builds the objects of a named scene into the world. Registered by whatever knows how to make
// scenes (scene files, or code for test scenes).
using SceneBuilder = std::function<void(World&, const std::string& sceneName)>;

// All objects of the running game: the roots of the active scene and the persistent roots,
// and the lifecycle dispatch over their components.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world new objects go to: the running engine's, which makes its world current while it
    // lives. Asserts that there is one.
    static World& Current();
    // Makes `world` (or none) current and answers the world it replaces.
    static World* MakeCurrent(World* world);

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Roots of the active scene followed by the persistent roots.
    std::vector<GameObject*> Roots() const;
    // Walks a path from a root name ("Canvas/GameWinPlane"); leading '/' allowed.
    GameObject* Find(std::string_view path) const;
    // Every object whose name equals `name`, depth first (inactive included when asked).
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Takes a component that has not woken off its object at once, as if it had never been added
    // (a scene file replacing a template's component). False, and nothing done, once it has woken.
    bool Discard(Component& component);
    void MarkPersistent(GameObject& object);

    // --- scenes ---
    const std::string& activeSceneName() const { return sceneName_; }
    // Every scene this run has entered, the first scene first.
    const std::vector<std::string>& scenesEntered() const { return scenesEntered_; }
    void SetActiveSceneName(std::string name) { sceneName_ = std::move(name); }
    // Replaces the scene at the end of the current frame: every non-persistent object is
    // destroyed, then the builder makes the new one and the scene-loaded callbacks run.
    void RequestScene(std::string name);
    bool scenePending() const { return !pendingScene_.empty(); }
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Called after each scene switch with the new scene's name.
    void AddSceneLoadedListener(std::function<void(const std::string&)> listener);
    // Destroys every non-persistent object now (scene switch, shutdown).
    void UnloadScene();
    void NotifySceneLoaded();

    // --- frame phases, called by the game loop ---
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void ApplyPendingScene();
    // Destroys everything (persistent objects too) at shutdown.
    void Clear();

    // Every live component in creation order (for systems such as physics and rendering).
    const std::vector<Component*>& liveComponents() const { return live_; }
    size_t objectCount() const { return objectCount_; }
    // The list that holds `object` among its siblings (a parent's children or a root list).
    std::vector<std::shared_ptr<GameObject>>* SiblingListOf(GameObject& object);

  private:
    friend class GameObject;
    friend class Component;
    std::vector<std::shared_ptr<GameObject>> sceneRoots_;
    std::vector<std::shared_ptr<GameObject>> persistentRoots_;
    std::vector<Component*> live_;
    // The live components with each per-frame hook (FixedUpdate, Update, LateUpdate), in creation
    // order like live_.
    std::vector<Component*> phaseLists_[3];
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
    std::vector<std::function<void(const std::string&)>> sceneLoadedListeners_;
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<std::string> scenesEntered_;
    SceneBuilder sceneBuilder_;
    size_t objectCount_ = 0;
    bool liveDirty_ = false;

    void Attach(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void DestroyTree(GameObject& object);
    std::vector<std::shared_ptr<GameObject>>& RootListOf(GameObject& root);
    void DetachRoot(GameObject& root);
    template <class Fn>
    void Dispatch(const std::vector<Component*>& list, Fn&& fn);
};

template <class T>
T* World::FindComponent(bool includeInactive) const {
    for (auto* root : Roots())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
    std::vector<T*> out;
    for (auto* root : Roots())
        for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace rumbler
