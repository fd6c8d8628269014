/*
 * Keeps a Pair for two colliders while they touch and turns its start and end into queued events
 * for the handlers on both sides. Native contacts and the scan go through Touch and Release, which
 * update pairs_ and append to events_; Flush hands the queue out, and DeliverStays adds the stays
 * and then drops ended pairs. Both index_ and the events refer to pairs by their place in pairs_,
 * so that vector shrinks only in Compact, when no delivery is running.
 */
#include "platform/physics/internal/contact_tracker.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

// The order of the arguments does not matter: ids 7 and 3 give 3 in the upper half and 7 in the
// lower either way. Ids must fit in 32 bits for the keys to stay distinct.
uint64_t ContactTracker::Key(const ColliderRecord* a, const ColliderRecord* b) {
    return (std::min(a->id, b->id) << 32) | std::max(a->id, b->id);
}

ContactTracker::Pair* ContactTracker::Find(ColliderRecord* a, ColliderRecord* b) {
    auto it = index_.find(Key(a, b));
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

// Returns the running pair or opens one and queues its enter. The reference lasts only until
// pairs_ grows.
ContactTracker::Pair& ContactTracker::Touch(ColliderRecord* a, ColliderRecord* b) {
    if (Pair* p = Find(a, b)) return *p;
    if (a->id > b->id) std::swap(a, b);
    index_[Key(a, b)] = pairs_.size();
    Pair& p = pairs_.emplace_back(Pair{a, b});
    // Fixed for the life of the pair, which is why a collider that changes between trigger and
    // solid has its pairs ended first.
    p.trigger = a->isTrigger || b->isTrigger;
    events_.push_back({Kind::Enter, a, b, p.trigger, pairs_.size() - 1});
    return p;
}

// Ends the pair once nothing holds it: no native contact, no scan hit and no rebuild in progress.
// The pair must be an element of pairs_, as its index is worked out from its address.
void ContactTracker::Release(Pair& pair, ColliderRecord* leaver) {
    if (pair.nativeTouches > 0 || pair.scanned || pair.over || pair.held) return;
    pair.over = true;
    // The pair itself stays for its waiting events, but a new touch of the same two colliders now
    // opens a new pair with its own enter.
    index_.erase(Key(pair.a, pair.b));
    Event& exit = events_.emplace_back(
        Event{Kind::Exit, pair.a, pair.b, pair.trigger, static_cast<size_t>(&pair - pairs_.data())});
    if (leaver) Leaving(exit, leaver);
}

void ContactTracker::Leaving(Event& exit, ColliderRecord* leaver) {
    exit.leaver = leaver;
    exit.sideA = SideOf(*exit.a);
    exit.sideB = SideOf(*exit.b);
}

// Without a body the rigidbody stays null and the velocity zero. The velocity is that of the
// center of mass; spin at the point of contact is not counted.
ContactTracker::Side ContactTracker::SideOf(const ColliderRecord& record) {
    Side side{record.collider};
    if (const BodyRecord* body = record.body) {
        side.rigidbody = body->rigidbody;
        if (body->body) side.velocity = body->body->GetLinearVelocity();
    }
    return side;
}

void ContactTracker::Begin(ColliderRecord* a, ColliderRecord* b, b2Contact* contact) {
    Pair& p = Touch(a, b);
    ++p.nativeTouches;
    p.contacts.push_back(contact);
}

void ContactTracker::End(ColliderRecord* a, ColliderRecord* b, b2Contact* contact) {
    Pair* p = Find(a, b);
    // EndAllOf may have ended the pair already; the native contact that ends later then finds
    // nothing.
    if (!p) return;
    std::erase(p->contacts, contact);
    --p->nativeTouches;
    Release(*p);
}

void ContactTracker::BeginScanned(ColliderRecord* a, ColliderRecord* b) {
    Touch(a, b).scanned = true;
}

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
    // Exits already waiting (a body disabled just before) are delivered as the collider was.
    for (size_t i = cursor_; i < events_.size(); ++i) {
        Event& e = events_[i];
        // An exit that already has a leaver keeps the sides recorded for it.
        if (e.kind == Kind::Exit && !e.leaver && (e.a == record || e.b == record)) Leaving(e, record);
    }
    for (Pair& p : pairs_) {
        if (p.over || (p.a != record && p.b != record)) continue;
        // Clears every reason Release has to keep the pair, a hold included.
        p.scanned = p.held = false;
        p.nativeTouches = 0;
        p.contacts.clear();
        Release(p, record);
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
            // Pairs that touched again during the step have a native contact or scan hit and stay,
            // with no event.
            Release(p);
        }
}

void ContactTracker::Flush() {
    ++flushDepth_;
    while (cursor_ < events_.size()) {
        // Copied, as a handler that queues events can make events_ reallocate. The cursor moves on
        // first, so a nested Flush goes on with the next event and does not repeat this one.
        Event e = events_[cursor_++];  // handlers may queue more
        Deliver(e, e.kind == Kind::Exit ? nullptr : Find(e.a, e.b));
    }
    // Only the outermost call empties the queue; an inner one would reset the cursor under the
    // loops still running.
    if (--flushDepth_ == 0) {
        events_.clear();
        cursor_ = 0;
    }
}

void ContactTracker::DeliverQueued() {
    if (flushDepth_ == 0) Flush();
}

void ContactTracker::DeliverStays() {
    ++flushDepth_;  // exits a stay handler causes come after the stays
    const size_t n = pairs_.size();
    for (size_t i = 0; i < n; ++i) {
        if (pairs_[i].over || pairs_[i].fresh) continue;
        Deliver({Kind::Stay, pairs_[i].a, pairs_[i].b, pairs_[i].trigger}, &pairs_[i]);
    }
    // Cleared after the loop, so a pair that entered in this step gets its first stay in the next
    // one.
    for (Pair& p : pairs_) p.fresh = false;
    --flushDepth_;
    Flush();
    Compact();
}

// Moving pairs changes their places: if the first of three is dropped, the others go from 1 and 2
// to 0 and 1, so the index is rebuilt. Flush must have delivered the waiting events before, as
// they hold old places.
void ContactTracker::Compact() {
    if (flushDepth_ > 0 || std::none_of(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.over; })) return;
    std::erase_if(pairs_, [](const Pair& p) { return p.over; });
    index_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) index_[Key(pairs_[i].a, pairs_[i].b)] = i;
}

void ContactTracker::Deliver(const Event& e, const Pair* pair) {
    // A side hears an exit only after its enter: a collider that left before its enter reached the
    // other side takes no exit there either.
    const bool exit = e.kind == Kind::Exit;
    // Read through the event's own index, since `pair` is null for an exit.
    auto toA = [&] { return !exit || pairs_[e.pair].enteredA; };
    auto toB = [&] { return !exit || pairs_[e.pair].enteredB; };
    auto entered = [&](bool a) {
        if (e.kind == Kind::Enter) (a ? pairs_[e.pair].enteredA : pairs_[e.pair].enteredB) = true;
    };
    if (e.leaver) {
        // The leaver's collider stays until the end of the frame; the other may leave meanwhile.
        auto watch = [&](const ColliderRecord* r) { return r == e.leaver ? nullptr : r; };
        auto here = [&](const ColliderRecord* r) { return r == e.leaver || r->collider; };
        if (!here(e.a) || !here(e.b)) return;
        if (toA()) DeliverSide(e.kind, e.trigger, e.sideA, e.a, e.sideB, watch(e.b), nullptr);
        if (here(e.a) && here(e.b) && toB()) DeliverSide(e.kind, e.trigger, e.sideB, e.b, e.sideA, watch(e.a), nullptr);
        return;
    }
    if (!e.a->collider || !e.b->collider) return;
    // Each side is marked just before its handlers run. If A's enter handler removes B, A gets the
    // exit later, while B, not yet marked, gets neither event.
    entered(true);
    if (toA()) DeliverSide(e.kind, e.trigger, SideOf(*e.a), e.a, SideOf(*e.b), e.b, pair);
    if (!e.a->collider || !e.b->collider) return;  // a handler took one of them away
    if (pair && pair->over) pair = nullptr;        // or ended the pair
    entered(false);
    if (toB()) DeliverSide(e.kind, e.trigger, SideOf(*e.b), e.b, SideOf(*e.a), e.a, pair);
}

namespace {

// Asked right before each call, as an earlier handler may have disabled or destroyed the
// component.
bool Receives(const Component& c) {
    return c.isActiveAndEnabled() && !c.gameObject().isDestroyed();
}

// The handler a contact event calls.
ContactHook HookOf(bool trigger, bool enter, bool stay) {
    if (trigger) return enter ? kTriggerEnterHook : stay ? kTriggerStayHook : kTriggerExitHook;
    return enter ? kCollisionEnterHook : stay ? kCollisionStayHook : kCollisionExitHook;
}

template <class Fn>
void ForEachReceiver(GameObject& object, ContactHook hook, Fn&& fn) {
    // By index: a handler may add components (appended, reached too) but removal is deferred.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->HasContactHook(hook) && Receives(*c)) fn(*c);
    }
}

}  // namespace

// Calls the handlers on the collider's own object, then on its rigidbody's object when that is
// another one, so a body hears the contacts of its child colliders. Stops calling once the other
// collider is gone.
void ContactTracker::DeliverSide(Kind kind, bool trigger, const Side& self, const ColliderRecord* selfRecord,
                                 const Side& other, const ColliderRecord* otherRecord, const Pair* pair) {
    Collider& own = *self.collider;
    GameObject* objects[2] = {&own.gameObject(), nullptr};
    if (Rigidbody* rb = self.rigidbody; rb && &rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
    if (!trigger) FillCollision(self, selfRecord, other, pair);
    auto otherHere = [&] { return !otherRecord || otherRecord->collider; };
    const ContactHook hook = HookOf(trigger, kind == Kind::Enter, kind == Kind::Stay);
    for (GameObject* object : objects) {
        if (!object || !otherHere()) continue;
        ForEachReceiver(*object, hook, [&](Component& c) {
            if (!otherHere()) return;
            Collider& o = *other.collider;
            if (trigger) {
                if (kind == Kind::Enter)
                    c.OnTriggerEnter(o);
                else if (kind == Kind::Stay)
                    c.OnTriggerStay(o);
                else
                    c.OnTriggerExit(o);
            } else {
                if (kind == Kind::Enter)
                    c.OnCollisionEnter(collision_);
                else if (kind == Kind::Stay)
                    c.OnCollisionStay(collision_);
                else
                    c.OnCollisionExit(collision_);
            }
        });
    }
}

void ContactTracker::FillCollision(const Side& self, const ColliderRecord* selfRecord, const Side& other,
                                   const Pair* pair) {
    collision_.collider = other.collider;
    // From the receiver's view `collider` is the other one and `otherCollider` its own.
    collision_.otherCollider = self.collider;
    collision_.rigidbody = other.rigidbody;
    // Other minus own: a receiver moving at 3 along x towards another moving at 1 gets -2.
    collision_.relativeVelocity = FromB2(other.velocity - self.velocity);
    // Only the means to find the points is passed on; without a pair, as in an exit, there is no
    // function to fill them.
    collision_.SetPointSource({pair, selfRecord, pair ? &FillPoints : nullptr});
}

void ContactTracker::FillPoints(const void* pairPointer, const void* selfPointer, std::vector<ContactPoint>& points) {
    const auto& pair = *static_cast<const Pair*>(pairPointer);
    const auto* self = static_cast<const ColliderRecord*>(selfPointer);
    for (b2Contact* c : pair.contacts) {
        // Box2D keeps a contact while the bounding boxes overlap, even when the shapes do not
        // touch.
        if (!c->IsTouching()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours points towards `self`.
        const bool selfIsA = RecordOf(c->GetFixtureA()) == self;
        // With a floor as A and a ball on it as B, the native normal is (0, 1): the ball gets (0,
        // 1) and the floor (0, -1).
        const Vec2 normal = selfIsA ? -FromB2(wm.normal) : FromB2(wm.normal);
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            points.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
    }
}

}  // namespace rumbler
