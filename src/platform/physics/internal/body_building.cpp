#include <algorithm>
#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

namespace {

b2BodyType NativeType(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

void PhysicsWorld::BuildBody(BodyRecord& record) {
    const Transform& t = record.object->transform();
    b2BodyDef def;
    def.type = record.rigidbody ? NativeType(record.rigidbody->bodyType) : b2_staticBody;
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    record.body = world_.CreateBody(&def);
    record.placed = true;
    record.seenVersion = t.poseVersion();
    record.depth = DepthOf(*record.object);
    orderDirty_ = true;
    if (record.rigidbody) ApplyBodySettings(record);
}

void PhysicsWorld::ApplyBodySettings(BodyRecord& record) {
    const Rigidbody& rb = *record.rigidbody;
    b2Body& body = *record.body;
    const b2BodyType type = NativeType(rb.bodyType);
    if (body.GetType() != type) {
        body.SetType(type);  // ends and re-forms contacts
        // A kinematic body moves only as its object does: motion left over from its dynamic
        // days would carry it away from the object.
        if (type == b2_kinematicBody) {
            body.SetLinearVelocity(b2Vec2_zero);
            body.SetAngularVelocity(0);
            record.ownVelocity = {};
            record.ownAngularVelocity = 0;
        }
        record.massDirty = true;
    }
    if (body.GetGravityScale() != rb.gravityScale) body.SetGravityScale(rb.gravityScale);
    if (body.GetLinearDamping() != rb.linearDrag) body.SetLinearDamping(rb.linearDrag);
    if (body.GetAngularDamping() != rb.angularDrag) body.SetAngularDamping(rb.angularDrag);
    if (body.IsSleepingAllowed() != rb.canSleep) body.SetSleepingAllowed(rb.canSleep);
    if (body.IsFixedRotation() != rb.freezeRotation) {
        body.SetFixedRotation(rb.freezeRotation);
        record.massDirty = true;
    }
    const bool enabled = rb.simulated && rb.isActiveAndEnabled();
    if (body.IsEnabled() != enabled) {
        if (enabled) record.placed = false;
        body.SetEnabled(enabled);
    }
    if (record.massDirty || record.appliedMass != rb.mass) ApplyMass(record);
}

void PhysicsWorld::ApplyMass(BodyRecord& record) {
    b2Body& body = *record.body;
    const float mass = record.rigidbody->mass;
    record.massDirty = false;
    record.appliedMass = mass;
    body.ResetMassData();
    if (mass <= 0 || body.GetType() != b2_dynamicBody) return;
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass > 0) {
        data.I *= mass / data.mass;  // the same shape, heavier or lighter
    } else {
        data.center = b2Vec2_zero;
        data.I = mass * 0.1f;  // no outline: a small disc's inertia
    }
    data.mass = mass;
    body.SetMassData(&data);
}

// Called for every moved collider on every step, so it looks at each object's one body without
// collecting its components.
BodyRecord* PhysicsWorld::FindBodyFor(const Collider& collider) {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (const Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->record_) return rb->record_;
    return nullptr;
}

BodyRecord& PhysicsWorld::MakeStaticBodyFor(ColliderRecord& collider) {
    auto record = std::make_unique<BodyRecord>();
    record->id = nextId_++;
    record->slot = bodies_.size();
    record->object = &collider.collider->gameObject();
    record->ownerCollider = &collider;
    BodyRecord& made = *record;
    bodies_.push_back(std::move(record));
    BuildBody(made);
    return made;
}

void PhysicsWorld::DestroyBody(BodyRecord& record) {
    if (record.body) world_.DestroyBody(record.body);  // its joints say goodbye
    record.body = nullptr;
    if (record.retired) return;
    record.retired = true;
    orderDirty_ = true;                                         // the write order is remade before it is walked again
    retiredBodies_.push_back(std::move(bodies_[record.slot]));  // its slot is closed up later
}

}  // namespace rumbler
