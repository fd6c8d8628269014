#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Base of every behaviour attached to a GameObject. The engine calls the hooks; a component
// overrides only the ones it needs and never calls a base version.
class Component;
// Gives a component its registered type name (done by the registry and by AddComponent).
void SetTypeName(Component& component, std::string name);

// The per-frame hooks a component type overrides: frame passes visit only the components that
// have the hook they call.
enum ComponentPhase : uint8_t {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kAllPhases = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
};
template <class T>
constexpr uint8_t PhasesOf();
// The contact handlers a component type overrides: contact delivery calls only those.
enum ContactHook : uint8_t {
    kTriggerEnterHook = 1,
    kTriggerStayHook = 2,
    kTriggerExitHook = 4,
    kCollisionEnterHook = 8,
    kCollisionStayHook = 16,
    kCollisionExitHook = 32,
    kAllContactHooks = 63,
};
template <class T>
constexpr uint8_t ContactHooksOf();
// A new T that knows its exact type (a small index for typed look-ups without RTTI string
// compares) and its phases. Components made otherwise are looked up with dynamic_cast and visited
// by every pass, as before.
template <class T>
std::shared_ptr<T> MakeComponent();
// `c` as a T, or nullptr; a cached answer for components made by MakeComponent.
template <class T>
T* ComponentCast(Component* c);

class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The registered type name ("CarController"), empty for types created only from code.
    const std::string& typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy: receives updates and contacts.
    bool isActiveAndEnabled() const;
    // Whether its type overrides the contact handler `hook` (assumed for types made otherwise).
    bool HasContactHook(ContactHook hook) const { return (contactHooks_ & hook) != 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Copies this component's data fields onto `target` (a fresh component of the same type on a
    // copied object) for Instantiate. The default copies the registered fields.
    virtual void CopyFieldsTo(Component& target) const;

  private:
    template <class T>
    friend std::shared_ptr<T> MakeComponent();
    template <class T>
    friend T* ComponentCast(Component* c);
    friend void SetTypeName(Component&, std::string);
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and OnDisable still owed
    bool startQueued_ = false;
    uint8_t phases_ = kAllPhases;
    uint8_t contactHooks_ = kAllContactHooks;
    int typeIndex_ = -1;  // of the exact type, -1 when unknown
};

int NextComponentTypeIndex();
template <class T>
int ComponentTypeIndex() {
    static const int index = NextComponentTypeIndex();
    return index;
}

template <class T>
constexpr uint8_t PhasesOf() {
    // A hook T does not declare (nor a base between it and Component) is Component's empty one.
    // One that cannot be named from here counts as overridden.
    uint8_t phases = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        phases |= kFixedUpdatePhase;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        phases |= kUpdatePhase;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        phases |= kLateUpdatePhase;
    return phases;
}

template <class T>
constexpr uint8_t ContactHooksOf() {
    // As for the frame hooks: a handler that is Component's own empty one is not called.
    uint8_t hooks = 0;
    using OnTrigger = void (Component::*)(Collider&);
    using OnCollision = void (Component::*)(const Collision&);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>; })
        hooks |= kTriggerEnterHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>; })
        hooks |= kTriggerStayHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>; })
        hooks |= kTriggerExitHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>; })
        hooks |= kCollisionEnterHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>; })
        hooks |= kCollisionStayHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>; })
        hooks |= kCollisionExitHook;
    return hooks;
}

template <class T>
std::shared_ptr<T> MakeComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto made = std::make_shared<T>();
    Component& c = *made;
    c.typeIndex_ = ComponentTypeIndex<T>();
    c.phases_ = PhasesOf<T>();
    c.contactHooks_ = ContactHooksOf<T>();
    return made;
}

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (c->typeIndex_ < 0) return dynamic_cast<T*>(c);
        // Per exact type: where the T inside it starts, kNotA, or kUnknown until first asked. Fixed
        // for a type, as components use no virtual inheritance.
        constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX, kNotA = PTRDIFF_MIN;
        static std::vector<std::ptrdiff_t> offsets;
        const auto type = static_cast<size_t>(c->typeIndex_);
        if (type >= offsets.size()) offsets.resize(type + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[type];
        if (offset == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
            return t;
        }
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

}  // namespace rumbler
