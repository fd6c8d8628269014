#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

struct JointRecord;
struct JointBuild;

// A constraint between the Rigidbody on this object and `connectedBody` (none = the fixed
// world). Assigning connectedBody, enabling or disabling the joint connects and disconnects it
// at run time; the other fields are picked up at the start of each physics step.
class Joint : public Component {
  public:
    Ref<Rigidbody> connectedBody;
    bool collideConnected = false;  // whether the two bodies still collide with each other

    // Joined in the simulation right now.
    bool connected() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    friend class PhysicsWorld;
    // Creates the native joint between build.bodyA (this object's) and build.bodyB.
    virtual void CreateNative(JointBuild& build) = 0;
    // Copies fields changed since the last call onto the native joint.
    virtual void PushSettings(JointBuild& build) = 0;

    JointRecord* record_ = nullptr;
};

}  // namespace rumbler
