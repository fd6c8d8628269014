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
        bool fresh = true;   // entered this step: no stay yet
        bool over = false;   // ended, waiting to be dropped
        bool held = false;   // its fixtures are being remade
        std::vector<b2Contact*> contacts;
    };
    enum class Kind { Enter, Exit, Stay };
    struct Event {
        Kind kind;
        ColliderRecord* a;
        ColliderRecord* b;
        bool trigger;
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
    void Release(Pair& pair);
    void Deliver(const Event& e, const Pair* pair);
    void DeliverSide(Kind kind, bool trigger, ColliderRecord* self, ColliderRecord* other, const Pair* pair);
    void FillCollision(ColliderRecord* self, ColliderRecord* other, const Pair* pair);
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
