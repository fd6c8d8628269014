#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/collision.h"
#include "platform/physics/internal/records.h"

namespace rumbler {

// Touching pairs of colliders and the enter / exit events waiting for delivery. Box2D's
// listener and the still-trigger scan only record here; game code runs in Flush and
// DeliverStays, outside every native callback. A pair may touch through several native
// contacts (a wheel on two edges of a chain): it enters at the first and exits after the last.
class ContactTracker {
  public:
    void Begin(ColliderRecord* a, ColliderRecord* b, b2Contact* contact);
    void End(ColliderRecord* a, ColliderRecord* b, b2Contact* contact);
    // Pairs of two non-dynamic bodies, found by our own overlap scan (Box2D forms no contact).
    void BeginScanned(ColliderRecord* a, ColliderRecord* b);
    void EndScanned(ColliderRecord* a, ColliderRecord* b);
    bool TouchingScanned(ColliderRecord* a, ColliderRecord* b) const;
    // Ends every pair that was found by the scan and not seen in it this time.
    template <class Seen>
    void EndUnseenScanned(Seen&& seen);
    // Ends every pair of a collider leaving the simulation (its native contacts end on their own).
    void EndAllOf(ColliderRecord* record);
    // Keeps the pairs of a collider whose fixtures are being remade from ending until
    // ReleaseHeld, after the next step: pairs still touching then never saw an exit.
    void Hold(ColliderRecord* record);
    void ReleaseHeld();

    // Delivers queued enter and exit events in order; safe to call again from a handler.
    void Flush();
    // Delivers what a finished operation queued (a collider or body leaving, a body disabled):
    // now when no delivery is running, else by the running one after the handler that caused it.
    void DeliverQueued();
    // Stay for every pair touching since before this step; then drops finished pairs.
    void DeliverStays();

    size_t pairCount() const { return index_.size(); }

  private:
    struct Pair {
        ColliderRecord* a;  // the lower id
        ColliderRecord* b;
        int nativeTouches = 0;
        bool scanned = false;
        bool trigger = false;
        bool fresh = true;  // entered this step: no stay yet
        bool over = false;  // ended, waiting to be dropped
        bool held = false;  // its fixtures are being remade
        bool enteredA = false,
             enteredB = false;  // the side was told of the enter: it hears the exit
        std::vector<b2Contact*> contacts;
    };
    enum class Kind { Enter, Exit, Stay };
    // One collider of a pair as its handlers see it.
    struct Side {
        Collider* collider = nullptr;
        Rigidbody* rigidbody = nullptr;
        b2Vec2 velocity{0, 0};
    };
    struct Event {
        Kind kind;
        ColliderRecord* a;
        ColliderRecord* b;
        bool trigger;
        size_t pair = 0;  // index in pairs_, which keeps it until every event is delivered
        // An exit because `leaver` left the simulation: the sides as they were when it left, as
        // its record no longer names its collider nor its body when the exit is delivered.
        ColliderRecord* leaver = nullptr;
        Side sideA, sideB;
    };

    std::vector<Pair> pairs_;  // in order of first touch
    std::unordered_map<uint64_t, size_t> index_;
    std::vector<Event> events_;
    size_t cursor_ = 0;
    int flushDepth_ = 0;
    Collision collision_;  // reused, so stays do not allocate

    static uint64_t Key(const ColliderRecord* a, const ColliderRecord* b);
    Pair* Find(ColliderRecord* a, ColliderRecord* b);
    Pair& Touch(ColliderRecord* a, ColliderRecord* b);
    void Release(Pair& pair, ColliderRecord* leaver = nullptr);
    static Side SideOf(const ColliderRecord& record);
    static void Leaving(Event& exit, ColliderRecord* leaver);
    void Deliver(const Event& e, const Pair* pair);
    // `otherRecord` is checked between handlers (one may take the other collider away); nullptr
    // for a collider that has left already.
    void DeliverSide(Kind kind, bool trigger, const Side& self, const ColliderRecord* selfRecord, const Side& other,
                     const ColliderRecord* otherRecord, const Pair* pair);
    void FillCollision(const Side& self, const ColliderRecord* selfRecord, const Side& other, const Pair* pair);
    static void FillPoints(const void* pair, const void* self, std::vector<ContactPoint>& points);
    void Compact();
};

template <class Seen>
void ContactTracker::EndUnseenScanned(Seen&& seen) {
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (!p.over && p.scanned && !seen(p.a, p.b)) {
            p.scanned = false;
            Release(p);
        }
    }
}

}  // namespace rumbler
