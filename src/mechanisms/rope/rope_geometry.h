#pragma once
// Plane geometry of the wrapping rope: 2-vectors in world units, angles in radians, positive
// counter-clockwise.
#include "platform/math/vec.h"

namespace rumbler {

// The signed angle from a to b: the unsigned one (0 to π) with the sign of a × b, a zero cross
// product counting as positive. 0 when either vector has no length.
float SignedAngle(Vec2 a, Vec2 b);
// The signed angle from pB − pR to pA − pR.
float radTwoPOnR(Vec2 pA, Vec2 pB, Vec2 pR);
// The signed angle from +x to p − pR.
float radOnePointOnCircle(Vec2 p, Vec2 pR);
// v turned clockwise by rad.
Vec2 rotateVec2(Vec2 v, float rad);
inline Vec3 v2Tov3(Vec2 v) {
    return {v.x, v.y, 0};
}
// The point where a line from ptOutside touches the circle around ptCenter, on the side of
// alignP. dbRadious is divided by rate. A point inside the circle is its own answer.
Vec2 CalcQieDian(Vec2 ptCenter, Vec2 ptOutside, float dbRadious, Vec2 alignP, float rate = 1);

}  // namespace rumbler
