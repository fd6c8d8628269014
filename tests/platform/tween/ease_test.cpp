/*
 * Checks every easing curve at and beyond its ends, then chosen curves at points worked out by
 * hand, and last that the back and elastic curves leave the range 0 to 1 on the way.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace rumbler {
namespace {

// Written out by hand: a new curve is tested at its ends only once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,
    Ease::OutCubic,    Ease::InOutCubic, Ease::InSine,     Ease::OutSine,      Ease::InOutSine,
    Ease::InBack,      Ease::OutBack,    Ease::InOutBack,  Ease::InBounce,     Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
};

TEST(EaseCurves, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact, not near, so a finished tween lands precisely on its target.
        EXPECT_EQ(EaseValue(e, 0), 0);
        EXPECT_EQ(EaseValue(e, 1), 1);
        EXPECT_EQ(EaseValue(e, -0.5f), 0);
        EXPECT_EQ(EaseValue(e, 2), 1);
        // Continuous at the ends: no jump on the first or last frame.
        EXPECT_NEAR(EaseValue(e, 0.001f), 0, 0.02);
        EXPECT_NEAR(EaseValue(e, 0.999f), 1, 0.02);
    }
}

TEST(EaseCurves, KnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Examples: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and InBounce at 0.5 mirrors
    // OutBounce, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseCurves, BackAndElasticOvershootTheirEnds) {
    // The In curves dip below 0, the Out curves rise above 1, so callers must accept values
    // outside the range.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1);
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);
    EXPECT_LT(EaseValue(Ease::InElastic, 0.9f), 0);
}

}  // namespace
}  // namespace rumbler
