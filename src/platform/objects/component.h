#pragma once
#include <memory>
#include <string>
#include <string_view>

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
};

}  // namespace rumbler
