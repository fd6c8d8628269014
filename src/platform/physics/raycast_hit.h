#pragma once
#include "platform/math/vec.h"

namespace rumbler {

class Collider;

struct RaycastHit {
    Vec2 point;          // world units
    Vec2 normal;         // unit, the surface's outward normal at the point
    float distance = 0;  // world units from the ray's origin
    Collider* collider = nullptr;
};

}  // namespace rumbler
