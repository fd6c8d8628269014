#include <algorithm>
#include <optional>
#include <utility>

#include "platform/physics/collider.h"
#include "platform/physics/internal/physics_world.h"

namespace rumbler {

namespace {

using RecordPair = std::pair<const ColliderRecord*, const ColliderRecord*>;

RecordPair Ordered(const ColliderRecord* a, const ColliderRecord* b) {
    return a->id < b->id ? RecordPair{a, b} : RecordPair{b, a};
}

bool FixturesOverlap(const b2Fixture& a, const b2Fixture& b) {
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    for (int i = 0; i < a.GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < b.GetShape()->GetChildCount(); ++j)
            if (b2TestOverlap(a.GetAABB(i), b.GetAABB(j)) && b2TestOverlap(a.GetShape(), i, b.GetShape(), j, xa, xb))
                return true;
    return false;
}

// Collects fixtures of non-dynamic bodies overlapping one trigger fixture.
struct StillQuery : b2QueryCallback {
    const b2Fixture* trigger;
    b2ContactFilter* filter;
    std::vector<RecordPair>* found;
    // Pairs of trigger fixtures found apart this step: the other trigger's scan skips the test.
    std::vector<std::pair<const b2Fixture*, const b2Fixture*>>* apart;
    bool ReportFixture(b2Fixture* other) override {
        const b2Body* a = trigger->GetBody();
        const b2Body* b = other->GetBody();
        if (a == b || b->GetType() == b2_dynamicBody) return true;  // Box2D reports those itself
        if (a->GetType() == b2_staticBody && b->GetType() == b2_staticBody) return true;
        const ColliderRecord* ra = RecordOf(trigger);
        const ColliderRecord* rb = RecordOf(other);
        if (!rb->collider) return true;
        const RecordPair key = Ordered(ra, rb);
        if (std::find(found->begin(), found->end(), key) != found->end()) return true;
        if (!filter->ShouldCollide(const_cast<b2Fixture*>(trigger), other)) return true;
        if (other->IsSensor() &&
            std::find(apart->begin(), apart->end(), std::pair<const b2Fixture*, const b2Fixture*>{other, trigger}) !=
                apart->end())
            return true;
        if (FixturesOverlap(*trigger, *other))
            found->push_back(key);
        else if (other->IsSensor())
            apart->emplace_back(trigger, other);
        return true;
    }
};

// The boxes of every fixture of an enabled kinematic body: a static trigger can meet nothing else.
std::vector<b2AABB> KinematicBoxes(const b2World& world) {
    std::vector<b2AABB> boxes;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) boxes.push_back(f->GetAABB(i));
    }
    return boxes;
}

// The part of `box` that kinematic fixtures can reach: its overlap with the union of the
// kinematic boxes that meet it, or nothing when none does. A static trigger meets only kinematic
// fixtures, and a fixture's box lies within its broad-phase box, so a query of that part finds
// every pair the whole box would, in the same order.
std::optional<b2AABB> KinematicPart(const b2AABB& box, const std::vector<b2AABB>& kinematic) {
    std::optional<b2AABB> reach;
    for (const b2AABB& k : kinematic) {
        if (!b2TestOverlap(box, k)) continue;
        if (reach)
            reach->Combine(k);
        else
            reach = k;
    }
    if (!reach) return std::nullopt;
    return b2AABB{b2Max(box.lowerBound, reach->lowerBound), b2Min(box.upperBound, reach->upperBound)};
}

// The fixtures of other non-dynamic bodies whose broad-phase boxes meet a box, in the order the
// broad phase reports them (a query's order is the tree's: a smaller box reports a subsequence).
struct NearbyFixture {
    b2AABB box;  // the broad phase's (fattened) box
    b2Fixture* fixture;
};
struct NearbyQuery {
    const b2BroadPhase* broadPhase;
    const b2Body* body;
    std::vector<NearbyFixture>* found;
    bool QueryCallback(int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        const b2Body* other = proxy->fixture->GetBody();
        // Same-body and dynamic fixtures are skipped by StillQuery whatever the trigger.
        if (other != body && other->GetType() != b2_dynamicBody)
            found->push_back({broadPhase->GetFatAABB(proxyId), proxy->fixture});
        return true;
    }
};

// One kinematic body's still triggers, queried together: a vehicle carries a score of them.
struct KinematicTriggers {
    const b2Body* body;
    b2AABB bounds{{0, 0}, {0, 0}};
    bool empty = true;
    std::vector<NearbyFixture> nearby;

    void Add(const b2AABB& box) {
        if (empty)
            bounds = box;
        else
            bounds.Combine(box);
        empty = false;
    }
};

KinematicTriggers& GroupOf(std::vector<KinematicTriggers>& groups, const b2Body* body) {
    for (KinematicTriggers& g : groups)
        if (g.body == body) return g;
    return groups.emplace_back(KinematicTriggers{body});
}

}  // namespace

// Box2D forms no contacts between two non-dynamic bodies, yet a static trigger zone must see a
// kinematic body arrive and a kinematic trigger must see static ground: those pairs are found
// here each step, by a broad-phase query around each such trigger and an exact overlap test.
// The triggers of one kinematic body share one query around them all, each then taking the
// fixtures whose boxes meet its own, in the same order its own query would have found them.
void PhysicsWorld::ScanStillTriggers() {
    std::vector<RecordPair> found;
    std::vector<std::pair<const b2Fixture*, const b2Fixture*>> apart;
    // Static triggers query only where kinematic bodies are.
    const std::vector<b2AABB> kinematic = kinematicCount_ > 0 ? KinematicBoxes(world_) : std::vector<b2AABB>{};
    auto scanned = [&](const ColliderRecord& record) -> const b2Body* {
        if (!record.isTrigger || !record.collider || !record.body || !record.body->body) return nullptr;
        const b2Body& body = *record.body->body;
        if (!body.IsEnabled() || body.GetType() == b2_dynamicBody) return nullptr;
        if (body.GetType() == b2_staticBody && kinematicCount_ == 0) return nullptr;
        return &body;
    };
    std::vector<KinematicTriggers> groups;
    for (auto& c : colliders_) {
        const b2Body* body = c ? scanned(*c) : nullptr;
        if (!body || body->GetType() != b2_kinematicBody) continue;
        KinematicTriggers& group = GroupOf(groups, body);
        for (b2Fixture* f : c->fixtures)
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) group.Add(f->GetAABB(i));
    }
    const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
    for (KinematicTriggers& group : groups) {
        NearbyQuery query{&broadPhase, group.body, &group.nearby};
        broadPhase.Query(&query, group.bounds);
    }
    for (auto& c : colliders_) {
        const b2Body* body = c ? scanned(*c) : nullptr;
        if (!body) continue;
        const bool still = body->GetType() == b2_staticBody;
        const std::vector<NearbyFixture>* nearby = still ? nullptr : &GroupOf(groups, body).nearby;
        for (b2Fixture* f : c->fixtures) {
            StillQuery query;
            query.trigger = f;
            query.filter = this;
            query.found = &found;
            query.apart = &apart;
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                if (still) {
                    if (std::optional<b2AABB> part = KinematicPart(f->GetAABB(i), kinematic))
                        world_.QueryAABB(&query, *part);
                    continue;
                }
                for (const NearbyFixture& n : *nearby)
                    if (b2TestOverlap(n.box, f->GetAABB(i))) query.ReportFixture(n.fixture);
            }
        }
    }
    for (const RecordPair& p : found)
        contacts_.BeginScanned(const_cast<ColliderRecord*>(p.first), const_cast<ColliderRecord*>(p.second));
    contacts_.EndUnseenScanned([&](const ColliderRecord* a, const ColliderRecord* b) {
        return std::find(found.begin(), found.end(), Ordered(a, b)) != found.end();
    });
}

}  // namespace rumbler
