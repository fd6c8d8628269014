/*
 * Runs the rain effect in an Engine and judges it by the rectangles it asks to have painted.
 * PaintAfter() steps frames of 1/60 s, then has ScreenOverlays paint once into a RecordingPainter,
 * whose rectangles and colours the tests count and compare. Engine and rain last for the whole
 * test, so each PaintAfter() carries on from the state the one before it left.
 */
#include "platform/effects/rain.h"

#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/effects/rain_look.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/screen_painter.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;

// Keeps every filled rectangle; the rest of the painter is unused by rain.
struct RecordingPainter : ScreenPainter {
    std::vector<std::pair<ScreenRect, Color>> rects;
    void DrawSprite(const Sprite&, const ScreenRect&, Color, float) override {}
    void DrawTexture(const Texture&, const ScreenRect&, Color, const ScreenRect&) override {}
    void FillRect(const ScreenRect& rect, Color color) override { rects.emplace_back(rect, color); }
    void DrawText(const std::string&, const ScreenRect&, const TextStyle&) override {}
    Vec2 MeasureText(const std::string&, const TextStyle&, float) override { return {}; }
    void PushClip(const ScreenRect&) override {}
    void PopClip() override {}
    Vec2 screenSize() const override { return {1920, 1080}; }
};

class RainTest : public ::testing::Test {
  protected:
    // A fixed cap makes the counts exact: 200 rectangles for full, windless rain and 400 for snow.
    RainTest() { rain.maxStreaks = 200; }
    // Runs `seconds` of frames, then paints the overlays once.
    RecordingPainter PaintAfter(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient just under 30 does not lose
        // one; PaintAfter(kFrame) runs exactly one frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.RunFrame(kFrame);
        RecordingPainter painter;
        engine.System<ScreenOverlays>().PaintAll(painter);
        return painter;
    }
    Engine engine;
    Rain& rain = GameObject::Create("RainPrefab2D").AddComponent<Rain>();
};

TEST_F(RainTest, DryRainPaintsNothing) {
    EXPECT_TRUE(PaintAfter(2).rects.empty());
}

TEST_F(RainTest, FullRainFadesInToManyStreaksOnScreen) {
    rain.intensity = 1;
    // Half a second in, the fade should show about half of the 200 streaks, so the bounds lie well
    // to both sides of 100.
    size_t halfway = PaintAfter(0.5).rects.size();
    EXPECT_GT(halfway, 50u);
    EXPECT_LT(halfway, 150u);
    // This second comes on top of the half already run, so the fade has had 1.5 s to complete.
    auto full = PaintAfter(1);
    EXPECT_EQ(full.rects.size(), 200u);
    int onScreen = 0;
    for (auto& [rect, color] : full.rects) {
        EXPECT_GT(color.a, 0);
        EXPECT_LE(rect.width, 3);
        // Each comparison adds 0 or 1. The y axis points up and rect.y is the lower edge, so a
        // streak that starts up to a fifth of the screen height above the top still counts.
        onScreen += rect.x >= 0 && rect.x <= 1920 && rect.y + rect.height >= 0 && rect.y <= 1080 * 1.2;
    }
    EXPECT_GT(onScreen, 150);
}

TEST_F(RainTest, EndingRainFadesOutToNothing) {
    rain.intensity = 1;
    PaintAfter(1);
    rain.intensity = 0;
    // Some streaks must be left 0.5 s into the fade-out, and none after 0.5 + 0.6 = 1.1 s.
    EXPECT_FALSE(PaintAfter(0.5).rects.empty());
    EXPECT_TRUE(PaintAfter(0.6).rects.empty());
}

TEST_F(RainTest, StreaksFallFasterInHeavierRain) {
    // With no fade, a new intensity takes full effect in the next frame and does not blur the
    // speeds compared here.
    rain.fadeSeconds = 0;
    auto fallIn = [&](float intensity) {
        rain.intensity = intensity;
        // The two paints are one frame apart, and y shrinks as a streak falls, so before minus
        // after is the distance fallen in a frame. This relies on the first rectangle belonging to
        // the same streak both times.
        float before = PaintAfter(kFrame).rects.at(0).first.y;
        return before - PaintAfter(kFrame).rects.at(0).first.y;
    };
    EXPECT_GT(fallIn(1), fallIn(0.3f) * 1.3f);
}

TEST_F(RainTest, WindSlantsStreaksIntoSeveralPieces) {
    rain.fadeSeconds = 0;
    rain.intensity = 1;
    rain.wind = 0.5f;
    auto painted = PaintAfter(kFrame);
    // 200 streaks giving more than 200 rectangles means that some are drawn in several pieces.
    ASSERT_GT(painted.rects.size(), 200u);
    // Higher pieces of one streak lie upwind (left for a wind to the right).
    auto& [lower, c1] = painted.rects[0];
    auto& [upper, c2] = painted.rects[1];
    EXPECT_GT(upper.y, lower.y);
    EXPECT_LT(upper.x, lower.x);
}

TEST_F(RainTest, DisabledRainLeavesTheOverlays) {
    rain.intensity = 1;
    // At full intensity with no fade, a single frame would be enough to paint streaks, so an empty
    // result comes from the inactive object alone.
    rain.fadeSeconds = 0;
    rain.gameObject().SetActive(false);
    EXPECT_TRUE(PaintAfter(kFrame).rects.empty());
}

// Snow is the same weather drawn as flakes: small round blobs (two crossed rectangles each) that
// fall several times slower than rain and sway from side to side with no wind.
TEST_F(RainTest, SnowFallsAsSlowSwayingFlakes) {
    rain.fadeSeconds = 0;
    rain.intensity = 1;
    // The lambda is called on the spot, so rain's fall per frame is measured before the look
    // changes to snow.
    const float rainFall = [&] {
        float before = PaintAfter(kFrame).rects.at(0).first.y;
        return before - PaintAfter(kFrame).rects.at(0).first.y;
    }();
    rain.look = Rain::kSnowLook;
    auto flakes = PaintAfter(kFrame);
    ASSERT_EQ(flakes.rects.size(), 400u) << "two rectangles a flake";
    for (auto& [rect, color] : flakes.rects) {
        EXPECT_GE(std::min(rect.width, rect.height), 2.f);
        EXPECT_LE(std::max(rect.width, rect.height), 14.f);
    }
    const ScreenRect start = flakes.rects[0].first;
    const float snowFall = start.y - PaintAfter(kFrame).rects.at(0).first.y;
    EXPECT_GT(snowFall, 0);
    EXPECT_LT(snowFall * 4, rainFall);
    float left = start.x, right = start.x;
    // Forty samples two frames apart follow the first flake for 80 frames, about 1.3 s, and keep
    // the furthest left and right it gets.
    for (int i = 0; i < 40; ++i) {
        const float x = PaintAfter(2 * kFrame).rects.at(0).first.x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    EXPECT_GT(right - left, 10) << "a flake sways";
}

// A look set on a level reaches every rain of the world, hidden ones too; a colour of alpha 0
// keeps the rain's own.
TEST_F(RainTest, ARainLookGivesEveryRainItsLookAndColour) {
    GameObject& hidden = GameObject::Create("hidden rain");
    Rain& other = hidden.AddComponent<Rain>();
    hidden.SetActive(false);
    const Color own = rain.color;
    GameObject& level = GameObject::Create("level");
    // The level is inactive while the RainLook is added and filled in, so the look is complete
    // when SetActive(true) applies it.
    level.SetActive(false);
    RainLook& look = level.AddComponent<RainLook>();
    look.look = Rain::kSnowLook;
    level.SetActive(true);
    EXPECT_EQ(rain.look, Rain::kSnowLook);
    EXPECT_EQ(other.look, Rain::kSnowLook);
    // look.color has not been set yet, so the rain's own alpha must come through unchanged.
    EXPECT_EQ(rain.color.a, own.a);

    // Switching the level off and on again applies the look a second time, now with a colour whose
    // alpha is not 0.
    level.SetActive(false);
    look.color = {1, 1, 1, 0.9f};
    level.SetActive(true);
    EXPECT_FLOAT_EQ(rain.color.a, 0.9f);
    EXPECT_FLOAT_EQ(other.color.r, 1);
}

}  // namespace
}  // namespace rumbler
