/*
 * Checks the plane geometry behind the rope: signed angles, angles around a centre, clockwise
 * rotation and the choice of tangent point. The functions are called directly with no engine,
 * mostly through tables of cases whose names appear in a failure. Degenerate inputs such as
 * zero-length vectors or a point on the centre have to give ordinary numbers, and EXPECT_NEAR also
 * fails on NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mechanisms/rope/rope_geometry.h"

namespace rumbler::test {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kEps = 1e-5f;

struct AngleCase {
    const char* name;
    Vec2 a, b;
    float expected;  // radians
};

// The angle goes from a to b and ignores their lengths. An exact half turn could be π or -π, and
// the table pins it to π.
TEST(RopeGeometry, SignedAnglesRunCounterClockwiseAndAHalfTurnCountsAsPositive) {
    const AngleCase cases[] = {
        {"quarter counter-clockwise", {1, 0}, {0, 3}, kPi / 2},
        {"quarter clockwise", {0, 1}, {2, 0}, -kPi / 2},
        {"half turn", {1, 0}, {-1, 0}, kPi},
        {"same way", {2, 2}, {1, 1}, 0},
        {"eighth clockwise", {0, 1}, {1, 1}, -kPi / 4},
        {"no length", {0, 0}, {1, 0}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(SignedAngle(c.a, c.b), c.expected, kEps) << c.name;
}

TEST(RopeGeometry, AnglesAroundACentre) {
    const Vec2 r{3, 4};
    // From pB to pA around pR.
    EXPECT_NEAR(radTwoPOnR(r + Vec2{0, 1}, r + Vec2{1, 0}, r), kPi / 2, kEps);
    // Swapping the two points flips the sign.
    EXPECT_NEAR(radTwoPOnR(r + Vec2{1, 0}, r + Vec2{0, 1}, r), -kPi / 2, kEps);
    EXPECT_NEAR(radTwoPOnR(r, r + Vec2{0, 1}, r), 0, kEps) << "a point on the centre gives no angle, not NaN";
    EXPECT_NEAR(radOnePointOnCircle(r + Vec2{0, 2}, r), kPi / 2, kEps);
    EXPECT_NEAR(radOnePointOnCircle(r + Vec2{0, -2}, r), -kPi / 2, kEps);
    EXPECT_NEAR(radOnePointOnCircle(r + Vec2{-2, 0}, r), kPi, kEps);
}

// Positive angles turn clockwise here, opposite to SignedAngle: (1, 0) turned by π/2 points down
// to (0, -1).
TEST(RopeGeometry, RotationIsClockwise) {
    const Vec2 quarter = rotateVec2({1, 0}, kPi / 2);
    EXPECT_NEAR(quarter.x, 0, kEps);
    EXPECT_NEAR(quarter.y, -1, kEps);
    const Vec2 back = rotateVec2({0, -2}, -kPi / 2);
    EXPECT_NEAR(back.x, 2, kEps);
    EXPECT_NEAR(back.y, 0, kEps);
    EXPECT_EQ(v2Tov3({1.5f, -2}), (Vec3{1.5f, -2, 0}));
}

struct TangentCase {
    const char* name;
    Vec2 centre, outside;
    float radius, rate;
    Vec2 align, expected;
};

TEST(RopeGeometry, TangentPointsLieOnTheSideOfTheReferencePoint) {
    const float s = std::sqrt(3.f) / 2;
    const TangentCase cases[] = {
        {"upper side", {0, 0}, {2, 0}, 1, 1, {0, 5}, {0.5f, s}},
        {"lower side", {0, 0}, {2, 0}, 1, 1, {0, -5}, {0.5f, -s}},
        {"moved centre", {10, 10}, {10, 14}, 2, 1, {20, 10}, {10 + 2 * s, 11}},
        {"radius divided by rate", {0, 0}, {2, 0}, 2, 2, {0, 5}, {0.5f, s}},
        {"outside point inside the circle", {0, 0}, {0.5f, 0.2f}, 1, 1, {0, 5}, {0.5f, 0.2f}},
        {"outside point on the centre", {1, 1}, {1, 1}, 1, 1, {0, 5}, {1, 1}},
        {"no radius", {1, 1}, {1, 1}, 0, 1, {0, 5}, {1, 1}},
    };
    for (const auto& c : cases) {
        const Vec2 t = CalcQieDian(c.centre, c.outside, c.radius, c.align, c.rate);
        EXPECT_NEAR(t.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(t.y, c.expected.y, 1e-4) << c.name;
    }
}

}  // namespace
}  // namespace rumbler::test
