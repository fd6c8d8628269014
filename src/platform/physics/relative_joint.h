#pragma once
#include "platform/math/vec.h"
#include "platform/physics/joint.h"

namespace rumbler {

// Holds connectedBody at an offset from this body (or from the world) with a limited force and
// torque. The force limit covers everything the joint must resist, gravity on the held body
// included: a held body heavier than maxForce can carry sags.
class RelativeJoint : public Joint {
  public:
    Vec2 linearOffset;                // connectedBody's position in this body's frame, world units
    float angularOffset = 0;          // connectedBody's rotation relative to this body, degrees
    bool autoConfigureOffset = true;  // take both offsets from the poses at connection
    float maxForce = 10000;           // newtons
    float maxTorque = 10000;          // newton metres
    float correctionFactor = 0.3f;    // 0..1, share of the position error removed per step

  protected:
    void CreateNative(JointBuild& build) override;
    void PushSettings(JointBuild& build) override;

  private:
    struct Applied {
        Vec2 linearOffset;
        float angularOffset = 0, maxForce = -1, maxTorque = -1, correctionFactor = -1;
    } applied_;
};

}  // namespace rumbler
