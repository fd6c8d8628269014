/*
 * Mounts a wheel on a Box2D wheel joint and translates between the component's units, degrees per
 * second with positive towards +x, and Box2D's radians with positive counter-clockwise.
 * CreateNative makes the joint and clears applied_, and PushSettings then sends the fields that
 * differ from it. jointSpeed converts the measured spin back the other way.
 */
#include "platform/physics/wheel_joint.h"

#include "platform/objects/component_registry.h"
#include "platform/physics/internal/joint_spring.h"
#include "platform/physics/internal/records.h"
#include "platform/physics/joint_fields.h"

namespace rumbler {

// Box2D turns a positive motor speed counter-clockwise, which rolls a wheel towards −x; our
// positive speed rolls it towards +x, so the sign flips here and only here.
namespace {
// 360 degrees per second becomes about -6.28 radians per second.
float ToNativeSpeed(float degreesPerSecond) {
    return -degreesPerSecond * kDegToRad;
}
}  // namespace

void WheelJoint::CreateNative(JointBuild& build) {
    b2WheelJointDef def;
    const b2Vec2 worldAnchor = build.bodyA->GetWorldPoint(ToB2(anchor));
    def.bodyA = build.bodyA;
    def.bodyB = build.bodyB;
    def.localAnchorA = ToB2(anchor);
    // Writes the result to the public field, so it shows the anchor in use. With the wheel's
    // origin at the anchor this gives (0, 0).
    if (autoConfigureConnectedAnchor) connectedAnchor = FromB2(build.bodyB->GetLocalPoint(worldAnchor));
    def.localAnchorB = ToB2(connectedAnchor);
    b2Vec2 a = ToB2(axis);
    a.Normalize();
    // localAxisA is in bodyA's frame, as axis is, so it needs no rotation into world space; it
    // must have unit length.
    def.localAxisA = a;
    def.collideConnected = collideConnected;
    build.native = build.world.CreateJoint(&def);
    applied_ = {};
}

void WheelJoint::PushSettings(JointBuild& build) {
    auto* joint = static_cast<b2WheelJoint*>(build.native);
    PushSpring(joint, build, frequency, dampingRatio, applied_);
    if (useMotor != applied_.useMotor) joint->EnableMotor(applied_.useMotor = useMotor);
    // applied_ holds the speed in degrees, before conversion, so that it compares directly with
    // the field.
    if (motorSpeed != applied_.motorSpeed) joint->SetMotorSpeed(ToNativeSpeed(applied_.motorSpeed = motorSpeed));
    if (maxMotorTorque != applied_.maxMotorTorque) joint->SetMaxMotorTorque(applied_.maxMotorTorque = maxMotorTorque);
    // Box2D does not simulate sleeping bodies, so a running motor could not move a vehicle that
    // had come to rest. Both bodies are therefore woken on each push, even when no setting
    // changed.
    if (useMotor && motorSpeed != 0) {
        build.bodyA->SetAwake(true);
        build.bodyB->SetAwake(true);
    }
}

// Undoes the sign and unit change of ToNativeSpeed: -3.14 radians per second reads as about 180.
// Without a connection it is 0.
float WheelJoint::jointSpeed() const {
    if (!connected()) return 0;
    return -static_cast<const b2WheelJoint*>(record_->native)->GetJointAngularSpeed() * kRadToDeg;
}

void RegisterWheelJoint() {
    RegisterComponent<WheelJoint>(
        "WheelJoint",
        JointFields<WheelJoint>(
            {Field<WheelJoint, Vec2>("anchor", &WheelJoint::anchor),
             Field<WheelJoint, Vec2>("connectedAnchor", &WheelJoint::connectedAnchor),
             Field<WheelJoint, bool>("autoConfigureConnectedAnchor", &WheelJoint::autoConfigureConnectedAnchor),
             Field<WheelJoint, Vec2>("axis", &WheelJoint::axis),
             Field<WheelJoint, float>("frequency", &WheelJoint::frequency),
             Field<WheelJoint, float>("dampingRatio", &WheelJoint::dampingRatio),
             Field<WheelJoint, bool>("useMotor", &WheelJoint::useMotor),
             Field<WheelJoint, float>("motorSpeed", &WheelJoint::motorSpeed),
             Field<WheelJoint, float>("maxMotorTorque", &WheelJoint::maxMotorTorque)}));
}

}  // namespace rumbler
