/*
 * Answers ray and overlap queries with results whose order does not depend on Box2D's tree. Each
 * query flushes pending work first, so colliders added or refreshed since the last step are seen.
 * Raycast and Overlap gather fixtures through a collector, then sort them and keep one entry per
 * collider, while Overlaps tests a single collider's fixtures directly.
 */
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/internal/physics_world.h"

namespace rumbler {

namespace {

bool InMask(const ColliderRecord& r, uint32_t mask) {
    // Layer 3 with mask 8 gives 8 >> 3 = 1, a match. The layer must lie in 0 to 31, as a wider
    // shift is undefined.
    return (mask >> r.layer) & 1u;
}

struct RayCollector : b2RayCastCallback {
    uint32_t mask;
    bool hitTriggers;
    float length;
    std::vector<std::pair<uint64_t, RaycastHit>> hits;  // record id, hit
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const ColliderRecord* r = RecordOf(f);
        // Returning -1 makes Box2D ignore the fixture and leave the ray at its full length; 0
        // would end the cast.
        if (!r->collider || !InMask(*r, mask) || (!hitTriggers && f->IsSensor())) return -1;  // skip
        hits.push_back({r->id, {FromB2(point), FromB2(normal), fraction * length, r->collider}});
        return 1;  // keep collecting
    }
};

struct OverlapCollector : b2QueryCallback {
    const b2Shape* shape;
    const b2Transform* xf;
    uint32_t mask;
    std::vector<const ColliderRecord*> found;
    bool ReportFixture(b2Fixture* f) override {
        const ColliderRecord* r = RecordOf(f);
        // Triggers are not filtered out here, unlike in a ray cast without hitTriggers.
        if (!r->collider || !InMask(*r, mask)) return true;
        const b2Transform& other = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(shape, 0, f->GetShape(), i, *xf, other)) {
                found.push_back(r);
                break;
            }
        return true;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                                              bool hitTriggers) {
    FlushPending();
    const Vec2 unit = direction.Normalized();
    // Box2D asserts on a ray of no length. Written as a negation, the distance test also rejects
    // NaN.
    if (unit.Length() == 0 || !(distance > 0)) return {};
    RayCollector collector;
    collector.mask = mask;
    collector.hitTriggers = hitTriggers;
    collector.length = distance;
    world_.RayCast(&collector, ToB2(origin), ToB2(origin + unit * distance));
    // Nearest first; one hit per collider (its nearest), so a chain crossed twice counts once.
    std::stable_sort(collector.hits.begin(), collector.hits.end(), [](const auto& a, const auto& b) {
        // Equal distances fall back to the record id, so ties come out in creation order.
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit> out;
    std::vector<uint64_t> seen;
    for (auto& [id, hit] : collector.hits) {
        // Sorted hits of id 7 at 2, id 4 at 3 and id 7 at 5 give 7 then 4; the farther hit on 7 is
        // dropped.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        out.push_back(hit);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& xf, uint32_t mask) {
    FlushPending();
    OverlapCollector collector;
    collector.shape = &shape;
    collector.xf = &xf;
    collector.mask = mask;
    b2AABB box;
    // Only child 0 of the query shape is used, here and in the overlap tests, so a chain would
    // count by its first segment alone.
    shape.ComputeAABB(&box, xf, 0);
    world_.QueryAABB(&collector, box);
    // Sorting by id also puts repeats side by side, as unique needs: a collider may have several
    // fixtures, and a chain is reported once per segment box.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    std::vector<Collider*> out;
    for (const ColliderRecord* r : collector.found) out.push_back(r->collider);
    return out;
}

bool PhysicsWorld::Overlaps(const Collider& collider, const b2Shape& shape, const b2Transform& xf) {
    FlushPending();
    const ColliderRecord* r = collider.record_;
    // A disabled body has no boxes in the broad phase, so Overlap would not find it either.
    if (!r || !r->body || !r->body->body || !r->body->body->IsEnabled()) return false;
    // The exact test Overlap makes of each fixture the broad phase offers: a fixture's box holds
    // its shape, so asking the collider's own fixtures gives the same answer.
    for (const b2Fixture* f : r->fixtures) {
        const b2Transform& other = f->GetBody()->GetTransform();
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, f->GetShape(), i, xf, other)) return true;
    }
    return false;
}

}  // namespace rumbler
