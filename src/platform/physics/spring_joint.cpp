/*
 * Turns the component's fields into a Box2D distance joint that acts as a spring. CreateNative
 * fixes the anchors and starting length and resets applied_; PushSettings then sends the length
 * when it differs from that record and leaves frequency and damping to PushSpring.
 */
#include "platform/physics/spring_joint.h"

#include "platform/objects/component_registry.h"
#include "platform/physics/internal/joint_spring.h"
#include "platform/physics/internal/records.h"
#include "platform/physics/joint_fields.h"

namespace rumbler {

void SpringJoint::CreateNative(JointBuild& build) {
    b2DistanceJointDef def;
    def.bodyA = build.bodyA;
    def.bodyB = build.bodyB;
    def.localAnchorA = ToB2(anchor);
    // Box2D wants each anchor in its own body's frame, so a world point is first converted to
    // bodyB's.
    def.localAnchorB =
        build.connectedToWorld ? build.bodyB->GetLocalPoint(ToB2(connectedAnchor)) : ToB2(connectedAnchor);
    const b2Vec2 a = build.bodyA->GetWorldPoint(def.localAnchorA);
    const b2Vec2 b = build.bodyB->GetWorldPoint(def.localAnchorB);
    // Overwrites the public field, so PushSettings later works from the measured length: anchors
    // at (0, 0) and (3, 4) give 5.
    if (autoConfigureDistance) distance = b2Distance(a, b);
    def.length = distance;
    // These wide bounds let the spring stretch and shrink; equal bounds would make a rigid rod.
    def.minLength = 0;
    def.maxLength = b2_maxFloat;
    def.collideConnected = collideConnected;
    build.native = build.world.CreateJoint(&def);
    applied_ = {};
}

void SpringJoint::PushSettings(JointBuild& build) {
    auto* joint = static_cast<b2DistanceJoint*>(build.native);
    if (distance != applied_.distance) joint->SetLength(applied_.distance = distance);
    PushSpring(joint, build, frequency, dampingRatio, applied_);
}

// A distance set through its field survives connection only when autoConfigureDistance is false.
void RegisterSpringJoint() {
    RegisterComponent<SpringJoint>(
        "SpringJoint", JointFields<SpringJoint>(
                           {Field<SpringJoint, Vec2>("anchor", &SpringJoint::anchor),
                            Field<SpringJoint, Vec2>("connectedAnchor", &SpringJoint::connectedAnchor),
                            Field<SpringJoint, bool>("autoConfigureDistance", &SpringJoint::autoConfigureDistance),
                            Field<SpringJoint, float>("distance", &SpringJoint::distance),
                            Field<SpringJoint, float>("frequency", &SpringJoint::frequency),
                            Field<SpringJoint, float>("dampingRatio", &SpringJoint::dampingRatio)}));
}

}  // namespace rumbler
