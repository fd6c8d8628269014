/*
 * Builds a Box2D motor joint from the component's fields and later forwards only the fields that
 * have changed. applied_ holds the values last given to the native joint, and PushSettings
 * compares against it. Angles are degrees in the fields and in applied_, and become radians only
 * on the way to Box2D.
 */
#include "platform/physics/relative_joint.h"

#include "platform/objects/component_registry.h"
#include "platform/physics/internal/records.h"
#include "platform/physics/joint_fields.h"

namespace rumbler {

void RelativeJoint::CreateNative(JointBuild& build) {
    b2MotorJointDef def;
    def.Initialize(build.bodyA, build.bodyB);  // offsets from the current poses
    // Writes the measured offsets back into the fields, so they show the pose being held and can
    // be adjusted from there. Otherwise the fields replace what Initialize measured. The flag is
    // read only here, so changing it on a connected joint waits for the next connection.
    if (autoConfigureOffset) {
        linearOffset = FromB2(def.linearOffset);
        angularOffset = def.angularOffset * kRadToDeg;
    }
    def.linearOffset = ToB2(linearOffset);
    def.angularOffset = angularOffset * kDegToRad;
    def.maxForce = maxForce;
    def.maxTorque = maxTorque;
    def.correctionFactor = correctionFactor;
    def.collideConnected = collideConnected;
    build.native = build.world.CreateJoint(&def);
    // Records what the definition carried, so the first PushSettings finds no difference and does
    // not wake the bodies.
    applied_ = {linearOffset, angularOffset, maxForce, maxTorque, correctionFactor};
}

// Each assignment inside a call updates applied_ and passes on the new value in one go. Setting
// angularOffset from 0 to 90, for example, stores 90 and sends about 1.571 radians; the next call
// sends nothing.
void RelativeJoint::PushSettings(JointBuild& build) {
    auto* joint = static_cast<b2MotorJoint*>(build.native);
    bool changed = false;
    if (!(linearOffset == applied_.linearOffset)) {
        joint->SetLinearOffset(ToB2(applied_.linearOffset = linearOffset));
        changed = true;
    }
    if (angularOffset != applied_.angularOffset) {
        joint->SetAngularOffset((applied_.angularOffset = angularOffset) * kDegToRad);
        changed = true;
    }
    if (maxForce != applied_.maxForce) {
        joint->SetMaxForce(applied_.maxForce = maxForce);
        changed = true;
    }
    if (maxTorque != applied_.maxTorque) {
        joint->SetMaxTorque(applied_.maxTorque = maxTorque);
        changed = true;
    }
    if (correctionFactor != applied_.correctionFactor)
        joint->SetCorrectionFactor(applied_.correctionFactor = correctionFactor);
    if (changed) {  // a sleeping pair would not notice a new limit
        build.bodyA->SetAwake(true);
        build.bodyB->SetAwake(true);
    }
}

void RegisterRelativeJoint() {
    RegisterComponent<RelativeJoint>(
        "RelativeJoint", JointFields<RelativeJoint>(
                             {Field<RelativeJoint, Vec2>("linearOffset", &RelativeJoint::linearOffset),
                              Field<RelativeJoint, float>("angularOffset", &RelativeJoint::angularOffset),
                              Field<RelativeJoint, bool>("autoConfigureOffset", &RelativeJoint::autoConfigureOffset),
                              Field<RelativeJoint, float>("maxForce", &RelativeJoint::maxForce),
                              Field<RelativeJoint, float>("maxTorque", &RelativeJoint::maxTorque),
                              Field<RelativeJoint, float>("correctionFactor", &RelativeJoint::correctionFactor)}));
}

}  // namespace rumbler
