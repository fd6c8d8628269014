/*
 * Puts a collider's shapes as Box2D fixtures on the body FindBodyFor gives, or on a static body
 * made for that collider alone, and tells when they must be remade. BuildCollider stores in the
 * record the settings and pose it built from. ApplyColliderSettings and ColliderPoseChanged later
 * compare the live collider with that copy: friction, bounciness, density and layer go straight to
 * the fixtures, while a trigger, scale or relative pose change asks for a rebuild through the
 * dirty flag.
 */
#include <algorithm>
#include <cmath>

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/internal/shape_factory.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

namespace {

constexpr float kPoseTolerance = 1e-4f;  // world units and degrees

// The sign is dropped, so the radius factor taken from this for a mirrored object is not negative.
Vec2 AbsScale(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return {std::abs(s.x), std::abs(s.y)};
}

bool Near(Vec2 a, Vec2 b) {
    return (a - b).Length() <= kPoseTolerance;
}

// The collider object's pose in the frame of the body's object (position, rotation).
void PoseInBody(const Transform& collider, const Transform& body, Vec2& position, float& rotation) {
    // Undoes the body's turn: with the body at (2, 0) turned 90 degrees and the collider at (2,
    // 3), the offset (0, 3) becomes (3, 0).
    position = (collider.position().xy() - body.position().xy()).Rotated(-body.rotation());
    rotation = collider.rotation() - body.rotation();
}

}  // namespace

void PhysicsWorld::BuildCollider(ColliderRecord& record) {
    Collider& collider = *record.collider;
    BodyRecord* owner = FindBodyFor(collider);
    if (record.body) {
        contacts_.Hold(&record);  // remade, not gone: no exit and enter for pairs that go on touching
        DropFixtures(record);
        const bool ownStatic = record.body->ownerCollider == &record;
        // FindBodyFor does not return a collider's own static body, so a null owner there means
        // nothing changed and the body is kept. In other cases a different owner means leaving the
        // old body.
        if (owner != record.body && !(ownStatic && !owner)) DetachCollider(record);
    }
    if (!owner) owner = record.body ? record.body : &MakeStaticBodyFor(record);
    if (!owner->body) BuildBody(*owner);
    // On a rebuild the collider is already in its body's list and must not be added twice.
    if (record.body != owner) {
        record.body = owner;
        owner->colliders.push_back(&record);
    }

    const Transform& ct = collider.transform();
    const Transform& bt = owner->object->transform();
    record.layer = collider.gameObject().layer();
    record.isTrigger = collider.isTrigger;
    record.friction = collider.friction;
    record.bounciness = collider.bounciness;
    record.density = collider.density;
    record.scale = AbsScale(ct);
    record.seenVersion = ct.poseVersion();
    record.seenVersionInBody = ct.poseVersionBelow(bt);
    PoseInBody(ct, bt, record.localPosition, record.localRotation);

    b2FixtureDef def;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.density = collider.density;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&record);

    std::vector<ColliderShape> pieces;
    collider.BuildShapes(pieces);
    const Vec2 origin = bt.position().xy();
    const float turn = -bt.rotation();
    // Box2D bodies have no scale, so the collider's scale goes into the points here: local to
    // world, then into the frame of the body's object.
    auto toBody = [&](Vec2 local) { return (ct.TransformPoint(local) - origin).Rotated(turn); };
    const std::string where = collider.gameObject().Path();
    for (ColliderShape& piece : pieces) {
        for (Vec2& p : piece.points) p = toBody(p);
        piece.center = toBody(piece.center);
        // A circle cannot become an ellipse, so the larger axis counts: radius 0.5 at scale (2, 3)
        // becomes 1.5.
        piece.radius *= std::max(record.scale.x, record.scale.y);
        AddFixtures(*owner->body, piece, def, record.fixtures, where);
    }
    // Box2D recomputes the mass from densities when fixtures change; the flag makes
    // ApplyBodySettings put the rigidbody's own mass back.
    owner->massDirty = true;
    record.dirty = false;
}

// Once the native body is gone its fixtures went with it, so the stale pointers are only
// forgotten.
void PhysicsWorld::DropFixtures(ColliderRecord& record) {
    if (!record.body || !record.body->body) {
        record.fixtures.clear();
        return;
    }
    for (b2Fixture* f : record.fixtures) record.body->body->DestroyFixture(f);  // ends its contacts
    record.fixtures.clear();
    record.body->massDirty = true;
}

// Expects the fixtures to be dropped already: a rigidbody's body lives on and would keep them. A
// static body made for this collider goes with it.
void PhysicsWorld::DetachCollider(ColliderRecord& record) {
    BodyRecord* body = record.body;
    if (!body) return;
    record.body = nullptr;
    std::erase(body->colliders, &record);
    if (body->ownerCollider == &record) DestroyBody(*body);
}

void PhysicsWorld::ApplyColliderSettings(ColliderRecord& record) {
    const Collider& c = *record.collider;
    if (c.isTrigger != record.isTrigger) {
        // Pairs change kind (trigger or solid): end them and let them form again.
        contacts_.EndAllOf(&record);
        // The record keeps the old isTrigger until BuildCollider; being dirty, it is skipped by
        // the next sync and does not end its pairs again.
        record.dirty = pending_ = true;
        return;
    }
    const int layer = c.gameObject().layer();
    if (layer != record.layer) {
        record.layer = layer;
        // Makes Box2D ask again whether pairs that already have a contact may collide.
        for (b2Fixture* f : record.fixtures) f->Refilter();
    }
    if (c.friction != record.friction) {
        record.friction = c.friction;
        for (b2Fixture* f : record.fixtures) f->SetFriction(c.friction);
    }
    if (c.bounciness != record.bounciness) {
        record.bounciness = c.bounciness;
        for (b2Fixture* f : record.fixtures) f->SetRestitution(c.bounciness);
    }
    if (c.density != record.density) {
        record.density = c.density;
        for (b2Fixture* f : record.fixtures) f->SetDensity(c.density);
        // SetDensity alone leaves the body's mass as it was.
        if (record.body) record.body->massDirty = true;
    }
}

bool PhysicsWorld::ColliderPoseChanged(ColliderRecord& record) {
    const Transform& ct = record.collider->transform();
    const unsigned long long version = ct.poseVersion();
    if (version == record.seenVersion) return false;
    record.seenVersion = version;
    const bool ownStatic = record.body->ownerCollider == &record;
    if (!ownStatic) {
        // Nothing between the collider and its body's object moved: it was carried by its body.
        const unsigned long long inBody = ct.poseVersionBelow(record.body->object->transform());
        // The scale is compared too, as it also takes in the body's object and its ancestors,
        // which the version below the body leaves out.
        if (inBody == record.seenVersionInBody && Near(AbsScale(ct), record.scale)) return false;
        record.seenVersionInBody = inBody;
    }
    BodyRecord* owner = FindBodyFor(*record.collider);
    if (ownStatic ? owner != nullptr : owner != record.body) return true;  // re-parented
    // A static body of its own follows the object's position and rotation, so only a new scale
    // needs new outlines.
    if (ownStatic) return !Near(AbsScale(ct), record.scale);
    Vec2 position;
    float rotation;
    PoseInBody(ct, record.body->object->transform(), position, rotation);
    return !Near(position, record.localPosition) || std::abs(rotation - record.localRotation) > kPoseTolerance ||
           !Near(AbsScale(ct), record.scale);
}

}  // namespace rumbler
