/*
 * Checks shakes two ways: running them on an object frame by frame through the engine, and
 * building the path of offsets directly with a fixed random seed.
 */
#include "platform/tween/shake_path.h"

#include "platform/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace rumbler {
namespace {

using TweenShake_ = TweenFixture;

TEST_F(TweenShake_, ShakesStayWithinTheirStrengthAndReturnToTheStart) {
    car.transform().SetLocalPosition({2, 3, 7});
    car.transform().SetLocalRotation(30);
    tween::ShakePosition(car, 0.5, {.strength = 0.4f});
    tween::ShakeRotation(car, 0.5, {.strength = 10, .vibrato = 20});
    bool moved = false;
    // A shake of 0.5 s lasts 30 frames, so these 29 all fall inside it. The bounds are taken from
    // the start pose, (2, 3) and 30 degrees, not from zero.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        Vec3 p = car.transform().localPosition();
        EXPECT_LE((p.xy() - Vec2{2, 3}).Length(), 0.4f + 1e-4f);
        EXPECT_LE(std::abs(car.transform().localRotation() - 30), 10 + 1e-3f);
        EXPECT_EQ(p.z, 7);
        moved = moved || p.xy() != Vec2{2, 3};
    }
    EXPECT_TRUE(moved);
    Frames(1);
    EXPECT_EQ(car.transform().localPosition(), (Vec3{2, 3, 7}));
    EXPECT_FLOAT_EQ(car.transform().localRotation(), 30);
}

TEST(TweenShakePath, AlternatesSidesAndFadesOut) {
    Random random(7);
    auto path = ShakePath({.strength = 1, .vibrato = 10, .randomness = 0}, 1, false, random);
    // Vibrato 10 over 1 s gives 11 points, the first and last being the rest position.
    ASSERT_EQ(path.size(), 11u);
    EXPECT_EQ(path.front(), Vec2{});
    EXPECT_EQ(path.back(), Vec2{});
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        EXPECT_EQ(path[i].x > 0, i % 2 == 1) << i;
        if (i > 1) {
            EXPECT_LT(std::abs(path[i].x), std::abs(path[i - 1].x)) << i;
        }
    }
}

}  // namespace
}  // namespace rumbler
