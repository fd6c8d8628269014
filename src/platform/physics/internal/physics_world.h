#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/internal/contact_tracker.h"
#include "platform/physics/internal/records.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/raycast_hit.h"

namespace rumbler {

class Collider;
class Joint;
class Rigidbody;

// Ancestors of the object: bodies of parents write back before their children's.
int DepthOf(const GameObject& object);

// The Box2D world behind PhysicsSystem and the records that tie its bodies, fixtures and joints
// to components. Components join and leave through Add/Remove; native objects are made lazily
// (before a step, a query or a body read) and destroyed at once, never inside a native callback.
class PhysicsWorld : b2ContactListener, b2ContactFilter, b2DestructionListener {
  public:
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld() override;

    void AddBody(Rigidbody& rb);
    void DisableBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

    // Makes the native objects that components asked for since the last call.
    void FlushPending();
    // The body of `rb`, made if needed; nullptr while it is not in the simulation.
    b2Body* BodyOf(const Rigidbody& rb);
    Rigidbody* RigidbodyOf(const ColliderRecord& record) const;
    void SetKinematicVelocity(Rigidbody& rb, Vec2 v, std::optional<float> angular);

    void Step(double dt);
    // Frees records of components that have left (after every callback that might name them).
    void ReleaseRetired();

    std::vector<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, bool hitTriggers);
    std::vector<Collider*> Overlap(const b2Shape& shape, const b2Transform& xf, uint32_t mask);
    // Whether `collider` is among those Overlap would answer (whatever its layer).
    bool Overlaps(const Collider& collider, const b2Shape& shape, const b2Transform& xf);

    b2World& native() { return world_; }
    ContactTracker& contacts() { return contacts_; }

  private:
    const PhysicsSettings& settings_;
    b2World world_;
    b2Body* ground_ = nullptr;  // fixed body for joints connected to the world
    ContactTracker contacts_;
    // Creation order; a record that leaves empties its slot until the end of the frame.
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<std::unique_ptr<BodyRecord>> retiredBodies_;
    std::vector<std::unique_ptr<ColliderRecord>> retiredColliders_;
    std::vector<BodyRecord*> writeOrder_;  // parents before children
    uint64_t nextId_ = 1;
    uint64_t appliedMatrixVersion_ = 0;
    bool pending_ = false;
    bool resolveAll_ = false;  // a Rigidbody came or went: colliders look for their body again
    bool orderDirty_ = true;
    int kinematicCount_ = 0;

    // b2ContactListener, b2ContactFilter, b2DestructionListener: record only.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // body_building.cpp
    void BuildBody(BodyRecord& record);
    void ApplyBodySettings(BodyRecord& record);
    void ApplyMass(BodyRecord& record);
    BodyRecord* FindBodyFor(const Collider& collider);
    BodyRecord& MakeStaticBodyFor(ColliderRecord& record);
    void DestroyBody(BodyRecord& record);
    // collider_building.cpp
    void BuildCollider(ColliderRecord& record);
    void DropFixtures(ColliderRecord& record);
    void DetachCollider(ColliderRecord& record);
    void ApplyColliderSettings(ColliderRecord& record);
    bool ColliderPoseChanged(ColliderRecord& record);
    // joint_building.cpp
    void SyncJoint(JointRecord& record);
    void DestroyNativeJoint(JointRecord& record);
    // body_sync.cpp
    void SyncFromObjects(float dt);
    void FollowObject(BodyRecord& record, float dt);
    void StopFollowing(BodyRecord& record);
    static bool MovesOnItsOwn(const BodyRecord& record);
    const BodyRecord* FollowingCarrier(const BodyRecord& record) const;
    static bool JoinedTo(const BodyRecord& record, const BodyRecord& carrier);
    static bool MovedOnlyWithCarrier(const BodyRecord& record, const BodyRecord& carrier, b2Vec2 target, float angle);
    bool CarriedByJoint(const BodyRecord& record, b2Vec2 target, float angle) const;
    bool RidesCarrier(BodyRecord& record, b2Vec2 target, float angle);
    static void TakeCarrierVelocity(BodyRecord& record, const BodyRecord& carrier, bool rodeBefore);
    void StopRiding(BodyRecord& record);
    void WriteBack();
    void RebuildWriteOrder();
    // trigger_scan.cpp
    void ScanStillTriggers();

    template <class Record>
    static void CloseUp(std::vector<std::unique_ptr<Record>>& records);
    BodyRecord* RecordOf(const Rigidbody& rb) const;
    ColliderRecord* RecordOf(const Collider& c) const;
};

}  // namespace rumbler
