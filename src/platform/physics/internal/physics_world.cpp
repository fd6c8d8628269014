/*
 * Ties components to Box2D objects through records. Adding or refreshing a component mostly marks
 * work as pending; FlushPending later builds bodies, then the colliders that attach to them, and
 * Step builds the joints once both ends exist. Contact callbacks only pass fixtures' records to
 * contacts_, and exits are delivered after a removal has finished, because handlers may call back
 * in here. Collider records that leave are parked until ReleaseRetired, which also closes the gaps
 * in the lists.
 */
#include "platform/physics/internal/physics_world.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : settings_(settings), world_(ToB2(settings.gravity)) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    // A default b2BodyDef is static, at the origin and unrotated, so local anchors on this body
    // equal world coordinates.
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
    // Starting from the current version keeps the first Step from refiltering for nothing.
    appliedMatrixVersion_ = settings.matrixVersion();
}

PhysicsWorld::~PhysicsWorld() {
    // The native world frees its bodies; components still holding records are gone by now.
    world_.SetContactListener(nullptr);
    world_.SetDestructionListener(nullptr);
}

BodyRecord* PhysicsWorld::RecordOf(const Rigidbody& rb) const {
    return rb.record_;
}
ColliderRecord* PhysicsWorld::RecordOf(const Collider& c) const {
    return c.record_;
}

// --- joining and leaving ---

void PhysicsWorld::AddBody(Rigidbody& rb) {
    // DisableBody keeps the record, so a returning body comes through here and retains its id, and
    // with it its place in the order.
    if (BodyRecord* existing = rb.record_) {
        existing->placed = false;  // the object may have moved while the body was away
        if (existing->body) ApplyBodySettings(*existing);
        contacts_.DeliverQueued();
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->id = nextId_++;
    record->slot = bodies_.size();
    record->rigidbody = &rb;
    record->object = &rb.gameObject();
    rb.record_ = record.get();
    bodies_.push_back(std::move(record));
    pending_ = resolveAll_ = orderDirty_ = true;
}

void PhysicsWorld::DisableBody(Rigidbody& rb) {
    BodyRecord* record = rb.record_;
    if (!record || !record->body || !record->body->IsEnabled()) return;
    record->body->SetEnabled(false);  // ends its contacts through EndContact
    contacts_.DeliverQueued();
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    BodyRecord* record = rb.record_;
    if (!record) return;
    // The loop walks a copy, so it stays valid if a call inside changes record->colliders. Cleared
    // and dirty, each collider looks for another body at the next flush.
    for (ColliderRecord* c : std::vector(record->colliders)) {
        contacts_.EndAllOf(c);
        DropFixtures(*c);
        c->body = nullptr;
        c->dirty = true;
    }
    record->colliders.clear();
    for (auto& j : joints_)
        if (j->bodyA == record || j->bodyB == record) DestroyNativeJoint(*j);
    DestroyBody(*record);
    rb.record_ = nullptr;
    pending_ = resolveAll_ = orderDirty_ = true;
    contacts_.DeliverQueued();  // exits, once the body is gone: a handler may remove more
}

void PhysicsWorld::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->id = nextId_++;
    record->slot = colliders_.size();
    record->collider = &collider;
    collider.record_ = record.get();
    colliders_.push_back(std::move(record));
    pending_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    contacts_.EndAllOf(record);
    DropFixtures(*record);
    DetachCollider(*record);
    record->collider = nullptr;
    collider.record_ = nullptr;
    // Moving the pointer out leaves a null slot, so the slot numbers of the others still hold;
    // loops over colliders_ must skip nulls until CloseUp runs.
    retiredColliders_.push_back(std::move(colliders_[record->slot]));  // its slot is closed up later
    contacts_.DeliverQueued();  // exits, once it is gone: a handler may remove it or others again
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    if (ColliderRecord* record = collider.record_) {
        // Only marked here, so several changes between two flushes cost one rebuild.
        record->dirty = true;
        pending_ = true;
    }
}

// Sets no pending flag: Step calls SyncJoint on every joint, which makes the native one when its
// bodies are built.
void PhysicsWorld::AddJoint(Joint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->id = nextId_++;
    record->joint = &joint;
    joint.record_ = record.get();
    joints_.push_back(std::move(record));
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    JointRecord* record = joint.record_;
    if (!record) return;
    // The native joint must go first: its user data points to the record, which is freed below at
    // once rather than parked.
    DestroyNativeJoint(*record);
    joint.record_ = nullptr;
    std::erase_if(joints_, [&](const auto& r) { return r.get() == record; });
}

void PhysicsWorld::FlushPending() {
    if (!pending_ && !resolveAll_) return;
    // Cleared before the loops, so that a request raised while building is kept for the next
    // flush.
    pending_ = false;
    // Index loops survive records being appended during a build, where iterators would not.
    // Records without a rigidbody are the static bodies of single colliders and are passed over.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i] && !bodies_[i]->body && bodies_[i]->rigidbody) BuildBody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (!colliders_[i]) continue;
        ColliderRecord& c = *colliders_[i];
        if (resolveAll_ && !c.dirty) {
            BodyRecord* owner = FindBodyFor(*c.collider);
            // A collider on its own static body is rebuilt only if a Rigidbody now claims it.
            // Comparing owners alone would set null against that static body and rebuild it at
            // every resolve.
            bool ownStatic = c.body && c.body->ownerCollider == &c;
            c.dirty = ownStatic ? owner != nullptr : owner != c.body;
        }
        if (c.dirty) BuildCollider(c);
    }
    // Reset before delivery, so a handler that adds or removes a body can raise it again.
    resolveAll_ = false;
    contacts_.DeliverQueued();
}

b2Body* PhysicsWorld::BodyOf(const Rigidbody& rb) {
    FlushPending();
    return rb.record_ ? rb.record_->body : nullptr;
}

Rigidbody* PhysicsWorld::RigidbodyOf(const ColliderRecord& record) const {
    return record.body ? record.body->rigidbody : nullptr;
}

void PhysicsWorld::SetKinematicVelocity(Rigidbody& rb, Vec2 v, std::optional<float> angular) {
    BodyRecord* record = rb.record_;
    if (!record) return;
    record->ownVelocity = v;
    record->velocitySetByCode = true;
    // Without an angular value the one set earlier stays.
    if (angular) record->ownAngularVelocity = *angular;
}

// --- the step ---

void PhysicsWorld::Step(double dt) {
    FlushPending();
    // Box2D keeps its filter decision for an existing contact until the fixture is refiltered, so
    // a changed layer matrix would otherwise leave old pairs as they were.
    if (settings_.matrixVersion() != appliedMatrixVersion_) {
        appliedMatrixVersion_ = settings_.matrixVersion();
        for (auto& c : colliders_)
            if (c)
                for (b2Fixture* f : c->fixtures) f->Refilter();
    }
    world_.SetGravity(ToB2(settings_.gravity));
    SyncFromObjects(static_cast<float>(dt));
    // Builds whatever the sync left pending before SyncJoint, which drops a joint whose bodies are
    // not ready.
    FlushPending();
    for (auto& j : joints_) SyncJoint(*j);
    contacts_.Flush();
    world_.Step(static_cast<float>(dt), settings_.velocityIterations, settings_.positionIterations);
    // Runs after the native step, so still triggers are tested where the bodies ended up.
    ScanStillTriggers();
    contacts_.ReleaseHeld();
    WriteBack();
    contacts_.Flush();
    contacts_.DeliverStays();
}

void PhysicsWorld::ReleaseRetired() {
    retiredBodies_.clear();
    retiredColliders_.clear();
    CloseUp(bodies_);
    CloseUp(colliders_);
}

// Drops the slots of records that left, keeping the order of the rest.
template <class Record>
void PhysicsWorld::CloseUp(std::vector<std::unique_ptr<Record>>& records) {
    if (std::find(records.begin(), records.end(), nullptr) == records.end()) return;
    std::erase(records, nullptr);
    // Slots must equal indexes again, as RemoveCollider looks records up by them: with slots 0, 1,
    // 2 and the middle one empty, the last record moves from 2 to 1.
    for (size_t i = 0; i < records.size(); ++i) records[i]->slot = i;
}

// --- native callbacks: record only ---

void PhysicsWorld::BeginContact(b2Contact* contact) {
    contacts_.Begin(rumbler::RecordOf(contact->GetFixtureA()), rumbler::RecordOf(contact->GetFixtureB()), contact);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    contacts_.End(rumbler::RecordOf(contact->GetFixtureA()), rumbler::RecordOf(contact->GetFixtureB()), contact);
}

// Replaces Box2D's default filter, so category, mask and group bits on fixtures have no say here.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return settings_.LayerCollides(rumbler::RecordOf(a)->layer, rumbler::RecordOf(b)->layer);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    // A body went with its joints attached.
    auto* record = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer);
    if (!record) return;
    // Box2D frees the joint itself after this call, so the record only forgets it; a later
    // SyncJoint can build a new one.
    record->native = nullptr;
    record->bodyA = record->bodyB = nullptr;
}

}  // namespace rumbler
