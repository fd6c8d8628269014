#include "platform/physics/internal/contact_tracker.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

uint64_t ContactTracker::Key(const ColliderRecord* a, const ColliderRecord* b) {
    return (std::min(a->id, b->id) << 32) | std::max(a->id, b->id);
}

ContactTracker::Pair* ContactTracker::Find(ColliderRecord* a, ColliderRecord* b) {
    auto it = index_.find(Key(a, b));
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

ContactTracker::Pair& ContactTracker::Touch(ColliderRecord* a, ColliderRecord* b) {
    if (Pair* p = Find(a, b)) return *p;
    if (a->id > b->id) std::swap(a, b);
    index_[Key(a, b)] = pairs_.size();
    Pair& p = pairs_.emplace_back(Pair{a, b});
    p.trigger = a->isTrigger || b->isTrigger;
    events_.push_back({Kind::Enter, a, b, p.trigger});
    return p;
}

void ContactTracker::Release(Pair& pair) {
    if (pair.nativeTouches > 0 || pair.scanned || pair.over || pair.held) return;
    pair.over = true;
    index_.erase(Key(pair.a, pair.b));
    events_.push_back({Kind::Exit, pair.a, pair.b, pair.trigger});
}

void ContactTracker::Begin(ColliderRecord* a, ColliderRecord* b, b2Contact* contact) {
    Pair& p = Touch(a, b);
    ++p.nativeTouches;
    p.contacts.push_back(contact);
}

void ContactTracker::End(ColliderRecord* a, ColliderRecord* b, b2Contact* contact) {
    Pair* p = Find(a, b);
    if (!p) return;
    std::erase(p->contacts, contact);
    --p->nativeTouches;
    Release(*p);
}

void ContactTracker::BeginScanned(ColliderRecord* a, ColliderRecord* b) { Touch(a, b).scanned = true; }

void ContactTracker::EndScanned(ColliderRecord* a, ColliderRecord* b) {
    Pair* p = Find(a, b);
    if (!p || !p->scanned) return;
    p->scanned = false;
    Release(*p);
}

bool ContactTracker::TouchingScanned(ColliderRecord* a, ColliderRecord* b) const {
    auto it = index_.find(Key(a, b));
    return it != index_.end() && pairs_[it->second].scanned;
}

void ContactTracker::EndAllOf(ColliderRecord* record) {
    for (Pair& p : pairs_) {
        if (p.over || (p.a != record && p.b != record)) continue;
        p.scanned = p.held = false;
        p.nativeTouches = 0;
        p.contacts.clear();
        Release(p);
    }
}

void ContactTracker::Hold(ColliderRecord* record) {
    for (Pair& p : pairs_)
        if (!p.over && (p.a == record || p.b == record)) p.held = true;
}

void ContactTracker::ReleaseHeld() {
    for (Pair& p : pairs_)
        if (p.held) {
            p.held = false;
            Release(p);
        }
}

void ContactTracker::Flush() {
    ++flushDepth_;
    while (cursor_ < events_.size()) {
        Event e = events_[cursor_++];  // handlers may queue more
        Deliver(e, e.kind == Kind::Exit ? nullptr : Find(e.a, e.b));
    }
    if (--flushDepth_ == 0) {
        events_.clear();
        cursor_ = 0;
    }
}

void ContactTracker::DeliverStays() {
    const size_t n = pairs_.size();
    for (size_t i = 0; i < n; ++i) {
        if (pairs_[i].over || pairs_[i].fresh) continue;
        Deliver({Kind::Stay, pairs_[i].a, pairs_[i].b, pairs_[i].trigger}, &pairs_[i]);
    }
    for (Pair& p : pairs_) p.fresh = false;
    Compact();
}

void ContactTracker::Compact() {
    if (flushDepth_ > 0 || std::none_of(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.over; }))
        return;
    std::erase_if(pairs_, [](const Pair& p) { return p.over; });
    index_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) index_[Key(pairs_[i].a, pairs_[i].b)] = i;
}

void ContactTracker::Deliver(const Event& e, const Pair* pair) {
    if (!e.a->collider || !e.b->collider) return;
    DeliverSide(e.kind, e.trigger, e.a, e.b, pair);
    if (!e.a->collider || !e.b->collider) return;  // a handler took one of them away
    if (pair && pair->over) pair = nullptr;         // or ended the pair
    DeliverSide(e.kind, e.trigger, e.b, e.a, pair);
}

namespace {

bool Receives(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().isDestroyed(); }

template <class Fn>
void ForEachReceiver(GameObject& object, Fn&& fn) {
    // By index: a handler may add components (appended, reached too) but removal is deferred.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (Receives(*c)) fn(*c);
    }
}

}  // namespace

void ContactTracker::DeliverSide(Kind kind, bool trigger, ColliderRecord* self, ColliderRecord* other,
                                 const Pair* pair) {
    Collider& own = *self->collider;
    GameObject* objects[2] = {&own.gameObject(), nullptr};
    if (Rigidbody* rb = self->body ? self->body->rigidbody : nullptr; rb && &rb->gameObject() != objects[0])
        objects[1] = &rb->gameObject();
    if (!trigger) FillCollision(self, other, pair);
    for (GameObject* object : objects) {
        if (!object || !other->collider) continue;
        ForEachReceiver(*object, [&](Component& c) {
            if (!other->collider) return;
            Collider& o = *other->collider;
            if (trigger) {
                if (kind == Kind::Enter) c.OnTriggerEnter(o);
                else if (kind == Kind::Stay) c.OnTriggerStay(o);
                else c.OnTriggerExit(o);
            } else {
                if (kind == Kind::Enter) c.OnCollisionEnter(collision_);
                else if (kind == Kind::Stay) c.OnCollisionStay(collision_);
                else c.OnCollisionExit(collision_);
            }
        });
    }
}

void ContactTracker::FillCollision(ColliderRecord* self, ColliderRecord* other, const Pair* pair) {
    collision_.collider = other->collider;
    collision_.otherCollider = self->collider;
    collision_.rigidbody = other->body ? other->body->rigidbody : nullptr;
    b2Vec2 vSelf = self->body && self->body->body ? self->body->body->GetLinearVelocity() : b2Vec2_zero;
    b2Vec2 vOther = other->body && other->body->body ? other->body->body->GetLinearVelocity() : b2Vec2_zero;
    collision_.relativeVelocity = FromB2(vOther - vSelf);
    collision_.SetPointSource({pair, self, pair ? &FillPoints : nullptr});
}

void ContactTracker::FillPoints(const void* pairPointer, const void* selfPointer, std::vector<ContactPoint>& points) {
    const auto& pair = *static_cast<const Pair*>(pairPointer);
    const auto* self = static_cast<const ColliderRecord*>(selfPointer);
    for (b2Contact* c : pair.contacts) {
        if (!c->IsTouching()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours points towards `self`.
        const bool selfIsA = RecordOf(c->GetFixtureA()) == self;
        const Vec2 normal = selfIsA ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            points.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
    }
}

}  // namespace rumbler
