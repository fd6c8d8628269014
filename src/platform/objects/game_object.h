#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace rumbler {

class World;

// A node of the scene tree: name, activation, layer, tag, a transform and components.
// Created through World::CreateObject (or GameObject::Create on the current world) and owned by
// its parent's transform or by the world as a root.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new active object under `parent` (nullptr = root of the current scene).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    std::string name;
    std::string tag;
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Incremented each time the object leaves the active hierarchy; routines remember it.
    unsigned activationEpoch() const { return activationEpoch_; }

    // Destroy was called: the object goes at the end of this frame.
    bool isDestroyed() const { return destroyPending_; }
    bool persistent() const { return persistent_; }

    GameObject* parent() const { return transform_.parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Walks child names separated by '/' ("设备灾害/火灾/展示"); nullptr when a step is missing.
    GameObject* Find(std::string_view path) const;
    // The path from the scene root, names joined by '/'.
    std::string Path() const;

    template <class T>
    T& AddComponent();
    Component& AddComponent(std::shared_ptr<Component> component, std::string typeName = {});
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // The T on the object at `path` below this one (see Find), or nullptr.
    template <class T>
    T* ComponentAt(std::string_view path) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Deferred like object destruction.
    void RemoveComponent(Component& component);

  private:
    friend class World;
    friend class Transform;
    friend class Component;
    World& world_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when attached to the world
    bool destroyPending_ = false;
    bool persistent_ = false;
    unsigned activationEpoch_ = 0;

    void RefreshActive(bool parentActive);
};

// Queues destruction of an object (and its children) for the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);
// Copies an object tree (components with their fields) under `parent`, awake and active as the
// original; nullptr parent = scene root.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AddComponent(MakeComponent<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::ComponentAt(std::string_view path) const {
    GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : transform_.children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : transform_.children_)
        for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace rumbler
