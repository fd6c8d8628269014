#pragma once
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec2 point;        // world units
    Vec2 normal;       // unit; points from the other collider towards this one
    float separation;  // world units, negative while penetrating
};

// What one side of a touching pair of solid colliders is told. Valid during the callback only.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    Collider* otherCollider = nullptr;  // this side's own collider
    Rigidbody* rigidbody = nullptr;     // the other collider's body, nullptr when it has none
    Vec2 relativeVelocity;              // the other body's velocity minus this one's, units per second

    GameObject& gameObject() const;  // the other collider's object
    // The touching points, worked out on first use (most handlers never ask); empty on exit.
    const std::vector<ContactPoint>& contacts() const;

    // Set by the physics system: fills `points` for this side of the pair.
    struct PointSource {
        const void* pair = nullptr;
        const void* self = nullptr;
        void (*fill)(const void* pair, const void* self, std::vector<ContactPoint>& points) = nullptr;
    };
    void SetPointSource(PointSource source);

  private:
    PointSource source_;
    mutable std::vector<ContactPoint> points_;
    mutable bool pointsReady_ = true;
};

}  // namespace rumbler
