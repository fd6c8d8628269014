/*
 * Checks how a touch on the pad becomes a steering direction. A table tests the bare rule in
 * DirectionOf; the fixture then sends mouse events through the UI to a real TouchTablet and reads
 * its direction, arrow and opacity. The tablet also depends on the static
 * GameCanvasController::Main, which a test can point at a dead HUD and which the fixture clears at
 * the end.
 */
#include "level/hud/touch_tablet.h"

#include <memory>

#include "../../platform/ui/ui_fixture.h"
#include "core/state/game_manager.h"
#include "level/hud/game_canvas_controller.h"

namespace rumbler::test {
namespace {

TEST(TouchTabletDirection, HorizontalWinsUnlessTwiceAsFarUpOrDown) {
    struct Case {
        Vec2 at;
        TouchDirection expected;
    };
    // Up or down needs a height of at least twice the width: 19 against 10 still steers right,
    // while 20 tips it to up. At the very centre 0 is not less than twice 0, so the vertical rule
    // applies and gives up.
    const Case cases[] = {
        {{10, 0}, TouchDirection::Right},   {{-10, 0}, TouchDirection::Left},   {{0, 10}, TouchDirection::Up},
        {{0, -10}, TouchDirection::Down},   {{10, 19}, TouchDirection::Right},  {{10, 20}, TouchDirection::Up},
        {{-10, -19}, TouchDirection::Left}, {{-10, -20}, TouchDirection::Down}, {{0, 0}, TouchDirection::Up},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectionOf(c.at), c.expected) << "at " << c.at.x << "," << c.at.y;
}

// A HUD showing an end panel.
class DeadHud : public GameCanvasController {
  public:
    DeadHud() { dead_ = true; }
};

// A 300 × 300 pad in the lower left with its arrow, on a 1920 × 1080 screen.
class TouchTabletTest : public UiFixture {
  protected:
    // The pad is placed from the middle of the screen, so its centre is pixel (360, 240).
    static constexpr Vec2 kPadCentre{960 - 600, 540 - 300};  // screen pixel
    GameObject& pad = Element("pad", nullptr, {-600, -300}, {300, 300});
    GameObject& arrow = Element("方向指引", &pad, {0, 0}, {40, 120});
    TouchTablet& tablet = pad.AddComponent<TouchTablet>();

    TouchTabletTest() {
        GameManager::ResetMainForTests();
        // The arrow lies over the pad's centre and would otherwise take touches meant for the pad.
        arrow.GetComponent<Image>()->raycastTarget = false;
        arrow.SetActive(false);
        Frame();
    }
    ~TouchTabletTest() override {
        // Main is static and would outlive the test's HUD, so no pointer to it may remain.
        GameCanvasController::Main = nullptr;
        GameManager::ResetMainForTests();
    }
    float alpha() const { return pad.GetComponent<Image>()->color.a; }
};

TEST_F(TouchTabletTest, HoldingThePadSteersAndReleasingStops) {
    MouseButton(kPadCentre + Vec2{100, 10}, true);
    EXPECT_TRUE(tablet.isTouchIn);
    EXPECT_EQ(tablet.touchDirection, TouchDirection::Right);
    EXPECT_EQ(tablet.pos, (Vec2{100, 10}));
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_TRUE(arrow.activeSelf());
    // The touch at (100, 10) lies 5.71 degrees above the right; measured from the upward axis that
    // is 5.71 - 90 = -84.29.
    EXPECT_NEAR(arrow.transform().localRotation(), -84.29f, 0.01f) << "the arrow's up axis points at the touch";

    // A further touch without a release between turns the direction at once: 100 down is more than
    // twice 20 across.
    MouseButton(kPadCentre + Vec2{-20, -100}, true);
    EXPECT_EQ(tablet.touchDirection, TouchDirection::Down);

    MouseButton(kPadCentre + Vec2{-100, 0}, false);
    EXPECT_EQ(tablet.touchDirection, TouchDirection::None);
    EXPECT_FALSE(tablet.isTouchIn);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    EXPECT_FALSE(arrow.activeSelf());
    // Moving over the pad with the button up must not steer.
    MouseAt(kPadCentre + Vec2{-100, 0});
    EXPECT_EQ(tablet.touchDirection, TouchDirection::None);
}

TEST_F(TouchTabletTest, ADeadHudGivesNoDirection) {
    auto hud = std::make_shared<DeadHud>();
    GameCanvasController::Main = hud.get();
    MouseButton(kPadCentre + Vec2{100, 0}, true);
    EXPECT_EQ(tablet.touchDirection, TouchDirection::None);
    GameCanvasController::Main = nullptr;
    // The same touch now steers right, so the dead HUD alone was what held the direction back.
    MouseButton(kPadCentre + Vec2{100, 0}, true);
    EXPECT_EQ(tablet.touchDirection, TouchDirection::Right);
}

}  // namespace
}  // namespace rumbler::test
