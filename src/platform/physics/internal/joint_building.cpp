/*
 * Keeps each joint's native counterpart matched to its component: SyncJoint builds, rebuilds or
 * updates it, and DestroyNativeJoint resets the record so that a later sync can build it again.
 */
#include "platform/objects/game_object.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

void PhysicsWorld::SyncJoint(JointRecord& record) {
    Joint& joint = *record.joint;
    Rigidbody* own = joint.gameObject().GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody.get();
    BodyRecord* a = own ? own->record_ : nullptr;
    BodyRecord* b = other ? other->record_ : nullptr;
    // A null connectedBody means the world, so `b` may then be null. A connected body that is not
    // built yet, or is the joint's own, leaves the joint without a native one.
    const bool ready = a && a->body && (!other || (b && b->body && b != a));
    if (record.native && (!ready || record.bodyA != a || record.bodyB != b)) DestroyNativeJoint(record);
    if (!ready) return;
    JointBuild build{world_, a->body, b ? b->body : ground_, b == nullptr, record.native};
    if (!record.native) {
        joint.CreateNative(build);
        record.native = build.native;
        if (!record.native) return;
        // SayGoodbye finds the record through this when a body takes the joint with it.
        record.native->GetUserData().pointer = reinterpret_cast<uintptr_t>(&record);
        record.bodyA = a;
        record.bodyB = b;
    }
    joint.PushSettings(build);
}

void PhysicsWorld::DestroyNativeJoint(JointRecord& record) {
    if (record.native) {
        record.native->GetUserData().pointer = 0;  // no goodbye for a joint we end ourselves
        world_.DestroyJoint(record.native);
    }
    record.native = nullptr;
    record.bodyA = record.bodyB = nullptr;
}

}  // namespace rumbler
