/*
 * Builds a Box2D prismatic joint and keeps it in step with the component's public fields.
 * CreateNative has to run first: it stores the joint in build.native and resets applied_, the
 * record of what Box2D was last told. PushSettings compares each field with that record and passes
 * on only the differences.
 */
#include "platform/physics/slider_joint.h"

#include <algorithm>

#include "platform/objects/component_registry.h"
#include "platform/physics/internal/records.h"
#include "platform/physics/joint_fields.h"

namespace rumbler {

void SliderJoint::CreateNative(JointBuild& build) {
    b2PrismaticJointDef def;
    b2Vec2 a = ToB2(axis);
    a.Normalize();
    // Initialize takes the anchor and axis in world space, so both are carried over from bodyA's
    // frame. With bodyA turned 90 degrees, the default axis (0, -1) becomes (1, 0).
    def.Initialize(build.bodyA, build.bodyB, build.bodyA->GetWorldPoint(ToB2(anchor)), build.bodyA->GetWorldVector(a));
    def.collideConnected = collideConnected;
    build.native = build.world.CreateJoint(&def);
    applied_ = {};
    applied_.useLimits = applied_.useMotor = false;
}

void SliderJoint::PushSettings(JointBuild& build) {
    auto* joint = static_cast<b2PrismaticJoint*>(build.native);
    if (lowerTranslation != applied_.lower || upperTranslation != applied_.upper) {
        const float lower = std::min(lowerTranslation, upperTranslation);
        // Box2D needs lower <= upper, so swapped fields are sorted: 0.5 and 0.2 give limits of 0.2
        // to 0.5. applied_ keeps the unsorted values, or swapped fields would look changed on
        // every push.
        joint->SetLimits(lower, std::max(lowerTranslation, upperTranslation));
        applied_.lower = lowerTranslation;
        applied_.upper = upperTranslation;
    }
    if (useLimits != applied_.useLimits) joint->EnableLimit(applied_.useLimits = useLimits);
    if (useMotor != applied_.useMotor) joint->EnableMotor(applied_.useMotor = useMotor);
    if (motorSpeed != applied_.motorSpeed) joint->SetMotorSpeed(applied_.motorSpeed = motorSpeed);
    if (maxMotorForce != applied_.maxMotorForce) joint->SetMaxMotorForce(applied_.maxMotorForce = maxMotorForce);
}

// Signed: negative when the travel is against the axis. Reads 0 while not connected, since there
// is no native joint to ask.
float SliderJoint::translation() const {
    return connected() ? static_cast<const b2PrismaticJoint*>(record_->native)->GetJointTranslation() : 0;
}

void RegisterSliderJoint() {
    RegisterComponent<SliderJoint>(
        "SliderJoint",
        JointFields<SliderJoint>({Field<SliderJoint, Vec2>("anchor", &SliderJoint::anchor),
                                  Field<SliderJoint, Vec2>("axis", &SliderJoint::axis),
                                  Field<SliderJoint, bool>("useLimits", &SliderJoint::useLimits),
                                  Field<SliderJoint, float>("lowerTranslation", &SliderJoint::lowerTranslation),
                                  Field<SliderJoint, float>("upperTranslation", &SliderJoint::upperTranslation),
                                  Field<SliderJoint, bool>("useMotor", &SliderJoint::useMotor),
                                  Field<SliderJoint, float>("motorSpeed", &SliderJoint::motorSpeed),
                                  Field<SliderJoint, float>("maxMotorForce", &SliderJoint::maxMotorForce)}));
}

}  // namespace rumbler
