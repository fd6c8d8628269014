#pragma once
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

// One piece of a collider's outline in the collider object's own coordinates (before its
// transform's scale is applied). The physics system turns it into a native shape.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon: convex, 3–8 points; chain: 2 or more
    Vec2 center;               // circle
    float radius = 0;          // circle, world units before scale
    bool loop = false;         // chain closes on itself
};

}  // namespace rumbler
