#pragma once
#include "platform/math/vec.h"
#include "platform/physics/joint.h"

namespace rumbler {

// Holds a wheel (connectedBody) on a suspension axis of this body and can drive it. Placed on
// the vehicle's body, one per wheel.
class WheelJoint : public Joint {
  public:
    Vec2 anchor;                               // this body's frame, world units: where the wheel's centre sits
    Vec2 connectedAnchor;                      // the wheel's frame, world units (usually its centre)
    bool autoConfigureConnectedAnchor = true;  // connectedAnchor = the wheel's point at `anchor` when connected
    Vec2 axis{0, 1};                           // suspension direction in this body's frame
    float frequency = 4;                       // suspension, hertz
    float dampingRatio = 0.7f;                 // suspension, 0..1
    bool useMotor = false;
    // Degrees per second of wheel spin relative to this body. Positive drives the vehicle
    // forward, towards +x: the wheel turns clockwise.
    float motorSpeed = 0;
    float maxMotorTorque = 1000;  // newton metres

    // The wheel's spin relative to this body, degrees per second, positive = forward (clockwise).
    float jointSpeed() const;

  protected:
    void CreateNative(JointBuild& build) override;
    void PushSettings(JointBuild& build) override;

  private:
    struct Applied {
        float frequency = -1, dampingRatio = -1, motorSpeed = 0, maxMotorTorque = -1;
        bool useMotor = false;
    } applied_;
};

}  // namespace rumbler
