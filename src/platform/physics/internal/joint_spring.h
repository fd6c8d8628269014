#pragma once
// The soft spring of wheel and distance joints, set from a frequency and a damping ratio.
#include <box2d/box2d.h>

#include "platform/physics/internal/records.h"

namespace rumbler {

// Pushes frequency (Hz) and damping ratio to the joint when either changed since `applied`
// last recorded them; Box2D wants them as stiffness and damping for the two bodies' masses.
template <class NativeJoint, class Applied>
void PushSpring(NativeJoint* joint, const JointBuild& build, float frequency, float dampingRatio, Applied& applied) {
    if (frequency == applied.frequency && dampingRatio == applied.dampingRatio) return;
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, build.bodyA, build.bodyB);
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
    applied.frequency = frequency;
    applied.dampingRatio = dampingRatio;
}

}  // namespace rumbler
