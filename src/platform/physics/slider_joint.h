#pragma once
#include "platform/math/vec.h"
#include "platform/physics/joint.h"

namespace rumbler {

// Lets connectedBody move along one axis of this body (or the world) between limits, optionally
// driven by a motor: the travel of a push button. Add a SpringJoint to return it to rest.
class SliderJoint : public Joint {
  public:
    Vec2 anchor;       // this body's frame, world units
    Vec2 axis{0, -1};  // travel direction in this body's frame
    bool useLimits = true;
    float lowerTranslation = 0;  // world units along axis from the position at connection
    float upperTranslation = 0.2f;
    bool useMotor = false;
    float motorSpeed = 0;       // world units per second along axis
    float maxMotorForce = 100;  // newtons

    // connectedBody's travel along the axis since connection, world units.
    float translation() const;

  protected:
    void CreateNative(JointBuild& build) override;
    void PushSettings(JointBuild& build) override;

  private:
    struct Applied {
        bool useLimits = false, useMotor = false;
        float lower = 0, upper = 0, motorSpeed = 0, maxMotorForce = -1;
    } applied_;
};

}  // namespace rumbler
