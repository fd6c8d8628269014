/*
 * Computes signed angles, rotations and the tangent point for a rope wrapping round circles.
 * SignedAngle is the base of both angle helpers, and CalcQieDian uses its sign to choose between
 * the two tangents. The functions keep no state; a NaN result is logged and still returned.
 */
#include "mechanisms/rope/rope_geometry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/log/log.h"

namespace rumbler {
namespace {
constexpr double kPi = 3.14159265358979323846;

std::string Text(Vec2 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ")";
    return s.str();
}
}  // namespace

float SignedAngle(Vec2 a, Vec2 b) {
    const float lengths = a.Length() * b.Length();
    // The negated test also catches a NaN length.
    if (!(lengths > 1e-15f)) return 0;
    const float degrees = std::acos(std::clamp(a.Dot(b) / lengths, -1.f, 1.f)) * float(180 / kPi);
    const float cross = a.x * b.y - a.y * b.x;
    return float((cross >= 0 ? degrees : -degrees) / 180 * kPi);
}

float radTwoPOnR(Vec2 pA, Vec2 pB, Vec2 pR) {
    const float ra = SignedAngle(pB - pR, pA - pR);
    if (std::isnan(ra)) Log::Warning("ra=" + std::to_string(ra));
    return ra;
}

float radOnePointOnCircle(Vec2 p, Vec2 pR) {
    return SignedAngle({1, 0}, p - pR);
}

Vec2 rotateVec2(Vec2 v, float rad) {
    const float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

Vec2 CalcQieDian(Vec2 ptCenter, Vec2 ptOutside, float dbRadious, Vec2 alignP, float rate) {
    const Vec2 v = ptOutside - ptCenter;
    // The cosine between centre→tangent and centre→outside; 1 (the point itself) from inside.
    float k = dbRadious / rate / v.Length();
    k = std::isnan(k) ? 1 : std::clamp(k, -1.f, 1.f);
    const float d = radTwoPOnR(ptOutside, alignP, ptCenter);
    float theta = std::acos(k);
    // A positive d puts alignP clockwise of ptOutside, the way rotateVec2 turns.
    if (d < 0) theta = -theta;
    // The result lies dbRadious / rate from the centre: with radius 3 and distance 5, k is 0.6 and
    // 5 × 0.6 = 3.
    const Vec2 t = ptCenter + rotateVec2(v, theta) * k;
    if (std::isnan(theta)) Log::Warning("t:" + std::to_string(k) + " a:" + std::to_string(theta));
    if (std::isnan(t.x)) Log::Warning("H:" + Text(t));
    return t;
}

}  // namespace rumbler
