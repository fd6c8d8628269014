/*
 * Checks the scale factor for given screen sizes, first with the axis chosen by aspect, then with
 * an explicit weight between width and height.
 */
#include "platform/ui/canvas_scaler.h"

#include <gtest/gtest.h>

namespace rumbler {
namespace {

TEST(CanvasScaler, MatchesWidthBelowTheReferenceAspectAndHeightFromIt) {
    struct Case {
        Vec2 screen;
        float factor;
    } cases[] = {{{2400, 1080}, 1.f}, {{1440, 1080}, 0.75f}, {{1920, 1080}, 1.f}, {{1280, 720}, 2.f / 3}};
    CanvasScaler scaler;
    // 1440 x 1080 is narrower than the reference, so width decides: 1440 / 1920 = 0.75. At 2400 x
    // 1080 height decides, giving 1.
    for (const Case& c : cases)
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-5) << c.screen.x << "x" << c.screen.y;
}

TEST(CanvasScaler, FollowsAnExplicitWeightWhenNotMatchingByAspect) {
    CanvasScaler scaler;
    scaler.matchByAspect = false;
    scaler.matchWidthOrHeight = 0;
    EXPECT_NEAR(scaler.ScaleFactorFor({2400, 1080}), 1.25f, 1e-5);  // width
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.ScaleFactorFor({3840, 1080}), std::sqrt(2.f), 1e-5);  // log blend of 2 and 1
    // A screen without size falls back to 1.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({0, 0}), 1.f);
}

}  // namespace
}  // namespace rumbler
