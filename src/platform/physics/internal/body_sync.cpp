#include <algorithm>
#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

namespace {

constexpr float kMoveTolerance = 1e-5f;   // world units
constexpr float kTurnTolerance = 1e-5f;   // radians
constexpr float kMaxFollowMove = 1.5f;    // world units per step, under Box2D's cap of 2
constexpr float kMaxFollowTurn = 1.2f;    // radians per step, under Box2D's cap of π/2
constexpr float kCarryTolerance = 1e-3f;  // world units and radians: a pose only carried, not set
}  // namespace

void PhysicsWorld::RebuildWriteOrder() {
    writeOrder_.clear();
    for (auto& b : bodies_)
        if (b) writeOrder_.push_back(b.get());
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    orderDirty_ = false;
}

void PhysicsWorld::SyncFromObjects(float dt) {
    if (orderDirty_) RebuildWriteOrder();
    kinematicCount_ = 0;
    for (BodyRecord* record : writeOrder_)
        if (record->body) {
            record->velocityBeforeSync = record->body->GetLinearVelocity();
            record->angularBeforeSync = record->body->GetAngularVelocity();
            record->synced = false;
        }
    for (BodyRecord* record : writeOrder_) {
        if (!record->body) continue;
        if (record->rigidbody) ApplyBodySettings(*record);
        if (record->body->IsEnabled()) {
            if (record->body->GetType() == b2_kinematicBody) ++kinematicCount_;
            FollowObject(*record, dt);
        }
        record->synced = true;
        record->velocitySetByCode = false;
    }
    for (auto& c : colliders_) {
        if (!c) continue;
        ColliderRecord& record = *c;
        if (!record.body || record.dirty) continue;
        ApplyColliderSettings(record);
        const bool child = &record.collider->gameObject() != record.body->object;
        if ((child || record.body->ownerCollider == &record) && ColliderPoseChanged(record))
            record.dirty = pending_ = true;
    }
    contacts_.Flush();  // type changes end contacts outside the step
}

void PhysicsWorld::FollowObject(BodyRecord& record, float dt) {
    b2Body& body = *record.body;
    const Transform& t = record.object->transform();
    const unsigned long long version = t.poseVersion();
    if (version == record.seenVersion) {
        StopRiding(record);
        return StopFollowing(record);
    }
    record.seenVersion = version;
    const int depth = DepthOf(*record.object);
    if (depth != record.depth) {
        record.depth = depth;
        orderDirty_ = true;
    }
    for (ColliderRecord* c : record.colliders)  // a scaled object needs new outlines
        if (&c->collider->gameObject() == record.object) {
            const Vec3 s = t.lossyScale();
            if (std::abs(std::abs(s.x) - c->scale.x) > kMoveTolerance ||
                std::abs(std::abs(s.y) - c->scale.y) > kMoveTolerance)
                c->dirty = pending_ = true;
        }

    const b2Vec2 target = ToB2(t.position().xy());
    const float angle = t.rotation() * kDegToRad;
    const b2Vec2 move = target - body.GetPosition();
    const float turn = angle - body.GetAngle();
    if (!record.placed) {
        body.SetTransform(target, angle);
        record.placed = true;
        return;
    }
    if (move.Length() <= kMoveTolerance && std::abs(turn) <= kTurnTolerance) return StopFollowing(record);
    // Box2D caps a step's travel (2 units, a quarter turn): farther jumps are placed directly.
    const bool reachable = move.Length() <= kMaxFollowMove && std::abs(turn) <= kMaxFollowTurn;
    if (body.GetType() == b2_kinematicBody && reachable) {
        body.SetLinearVelocity((1 / dt) * move);
        body.SetAngularVelocity(turn / dt);
        record.following = true;
    } else if (body.GetType() == b2_dynamicBody && CarriedByJoint(record, target, angle)) {
        // Its joint brings it along with the carrier during the step; placing it as well would
        // carry it twice and leave it ahead of the carrier by one step's travel.
    } else if (body.GetType() == b2_dynamicBody && RidesCarrier(record, target, angle)) {
        // It rides by velocity instead: placed as well, it would go the carrier's way twice, once
        // placed and once on the speed the carrier's floor gave it, and slide ahead on it.
    } else {
        body.SetTransform(target, angle);  // velocity kept: a carried body keeps its own motion
    }
    body.SetAwake(true);
}

bool PhysicsWorld::MovesOnItsOwn(const BodyRecord& record) {
    return record.ownVelocity.x != 0 || record.ownVelocity.y != 0 || record.ownAngularVelocity != 0;
}

// The code-set pose was reached: back to the body's own motion.
void PhysicsWorld::StopFollowing(BodyRecord& record) {
    if (!record.following) return;
    record.body->SetLinearVelocity(ToB2(record.ownVelocity));
    record.body->SetAngularVelocity(record.ownAngularVelocity);
    record.following = false;
}

// The nearest ancestor body when it is kinematic and follows its own object by velocity this step.
const BodyRecord* PhysicsWorld::FollowingCarrier(const BodyRecord& record) const {
    const BodyRecord* carrier = nullptr;
    for (const GameObject* o = record.object->parent(); o && !carrier; o = o->parent())
        for (const Rigidbody* rb : o->GetComponents<Rigidbody>())
            if (rb->record_ && rb->record_->body) {
                carrier = rb->record_;
                break;
            }
    if (!carrier || !carrier->following || carrier->body->GetType() != b2_kinematicBody) return nullptr;
    return carrier;
}

bool PhysicsWorld::JoinedTo(const BodyRecord& record, const BodyRecord& carrier) {
    for (const b2JointEdge* e = record.body->GetJointList(); e; e = e->next)
        if (e->other == carrier.body) return true;
    return false;
}

// True when the object moved only because an ancestor body that follows its own object by
// velocity this step moved (the pose relative to it is the bodies' relative pose), and a joint
// ties the two bodies.
bool PhysicsWorld::CarriedByJoint(const BodyRecord& record, b2Vec2 target, float angle) const {
    const BodyRecord* carrier = FollowingCarrier(record);
    return carrier && JoinedTo(record, *carrier) && MovedOnlyWithCarrier(record, *carrier, target, angle);
}

// A loose body inside a carrier (an item on the vehicle's floor) whose velocity game code left
// alone: it gets the change of the carrier's velocity at its place, so at rest on the carrier it
// stays at rest on it, however the carrier speeds up, brakes or tilts. A body whose velocity
// the game sets every step (the driver, who walks at his own speed) is placed with the carrier.
bool PhysicsWorld::RidesCarrier(BodyRecord& record, b2Vec2 target, float angle) {
    // A carrier not yet synced (its child was re-parented since the order was made) has not got
    // this step's velocity yet: placed as before, the body rides from the next step on.
    const BodyRecord* carrier = FollowingCarrier(record);
    const bool rodeBefore = record.riding;
    record.riding = false;
    if (!carrier || !carrier->synced || record.velocitySetByCode || JoinedTo(record, *carrier) ||
        !MovedOnlyWithCarrier(record, *carrier, target, angle))
        return false;
    TakeCarrierVelocity(record, *carrier, rodeBefore);
    record.riding = true;
    return true;
}

// Adds the change of the carrier's velocity at the body's place since the last step; a body that
// did not ride before gets the carrier's whole velocity (placed until now, its velocity was its
// own on the carrier).
void PhysicsWorld::TakeCarrierVelocity(BodyRecord& record, const BodyRecord& carrier, bool rodeBefore) {
    b2Body& body = *record.body;
    const b2Body& c = *carrier.body;
    const b2Vec2 r = body.GetWorldCenter() - c.GetWorldCenter();
    const b2Vec2 now = c.GetLinearVelocity() + b2Cross(c.GetAngularVelocity(), r);
    const b2Vec2 before =
        rodeBefore ? carrier.velocityBeforeSync + b2Cross(carrier.angularBeforeSync, r) : b2Vec2(0, 0);
    const float turnBefore = rodeBefore ? carrier.angularBeforeSync : 0;
    body.SetLinearVelocity(body.GetLinearVelocity() + now - before);
    if (!body.IsFixedRotation())
        body.SetAngularVelocity(body.GetAngularVelocity() + c.GetAngularVelocity() - turnBefore);
}

// A riding body whose carrier came to rest (its pose, and so the body's object, no longer moves):
// it comes to rest with it, and rides no more.
void PhysicsWorld::StopRiding(BodyRecord& record) {
    if (!record.riding) return;
    record.riding = false;
    for (const GameObject* o = record.object->parent(); o; o = o->parent())
        for (const Rigidbody* rb : o->GetComponents<Rigidbody>())
            if (rb->record_ && rb->record_->body) return TakeCarrierVelocity(record, *rb->record_, true);
}

// The pose relative to the carrier's object is the bodies' relative pose: nothing but the carrier
// moved the object.
bool PhysicsWorld::MovedOnlyWithCarrier(const BodyRecord& record, const BodyRecord& carrier, b2Vec2 target,
                                        float angle) {
    const Transform& ct = carrier.object->transform();
    const b2Transform carrierObject(ToB2(ct.position().xy()), b2Rot(ct.rotation() * kDegToRad));
    const b2Vec2 objectOffset = b2MulT(carrierObject, target);
    const b2Vec2 bodyOffset = b2MulT(carrier.body->GetTransform(), record.body->GetPosition());
    const float objectTurn = angle - ct.rotation() * kDegToRad;
    const float bodyTurn = record.body->GetAngle() - carrier.body->GetAngle();
    return (objectOffset - bodyOffset).Length() <= kCarryTolerance &&
           std::abs(std::remainder(objectTurn - bodyTurn, 2 * b2_pi)) <= kCarryTolerance;
}

void PhysicsWorld::WriteBack() {
    for (BodyRecord* record : writeOrder_) {
        b2Body* body = record->body;
        if (!body || !record->rigidbody || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake())
            continue;
        // A kinematic body moves on its own only by the velocity game code gave it; otherwise it
        // went where its object was, the object is the truth, and an ancestor written back above
        // may have carried the object on since.
        if (body->GetType() == b2_kinematicBody && (record->following || !MovesOnItsOwn(*record))) continue;
        Transform& t = record->object->transform();
        const Vec2 p = FromB2(body->GetPosition());
        const float degrees = body->GetAngle() * kRadToDeg;
        if (!t.parent()) {
            t.SetLocalPosition({p, t.localPosition().z});
            t.SetLocalRotation(degrees);
        } else {
            t.SetPosition({p, t.position().z});
            t.SetRotation(degrees);
        }
        record->seenVersion = t.poseVersion();
    }
}

}  // namespace rumbler
