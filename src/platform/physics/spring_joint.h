#pragma once
#include "platform/math/vec.h"
#include "platform/physics/joint.h"

namespace rumbler {

// A spring between an anchor on this body and one on connectedBody (or a fixed world point).
class SpringJoint : public Joint {
  public:
    Vec2 anchor;                        // this body's frame, world units
    Vec2 connectedAnchor;               // connectedBody's frame, or a world point without one
    bool autoConfigureDistance = true;  // rest length = the anchors' distance at connection
    float distance = 1;                 // rest length, world units
    float frequency = 5;                // hertz
    float dampingRatio = 0.5f;

  protected:
    void CreateNative(JointBuild& build) override;
    void PushSettings(JointBuild& build) override;

  private:
    struct Applied {
        float distance = -1, frequency = -1, dampingRatio = -1;
    } applied_;
};

}  // namespace rumbler
