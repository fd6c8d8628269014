/*
 * Checks how pointer questions put to the game manager are answered from the engine's input state
 * and from elements on a canvas. A test feeds raw mouse or touch events into the engine, then
 * queries the manager, which also keeps its last position and hit list. Frames matter: whether a
 * press counts as new depends on the BeginFrame calls between events.
 */
#include <gtest/gtest.h>

#include "core/state/game_manager.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler {
namespace {

class Pointer : public rumbler::test::UiFixture {
  protected:
    GameManager game;
    void Touch(int id, Vec2 p) { engine.input.TouchDown(id, p); }
};

TEST_F(Pointer, GetPosConvertsPixelsToReferenceCanvasUnitsByTheScreenShape) {
    engine.input.SetDeviceKind(DeviceKind::Touch);
    struct Case {
        Vec2 screen, pixel, expected;
    };
    // Expected values scale by the larger of 1920/width and 1080/height. At 1440x1080 that is
    // 1920/1440 = 4/3, so (720, 540) becomes (960, 720).
    for (const Case& c : {Case{{2400, 1080}, {1200, 540}, {1200, 540}}, Case{{1440, 1080}, {720, 540}, {960, 720}},
                          Case{{1280, 720}, {640, 360}, {960, 540}}, Case{{1920, 1080}, {10, 20}, {10, 20}}}) {
        engine.input.SetScreenSize(c.screen);
        engine.input.BeginFrame();
        // Touch 0 of the previous case must be lifted before it can land again.
        engine.input.ReleaseAll();
        engine.input.BeginFrame();
        Touch(0, c.pixel);
        Vec2 p = game.GetPos();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
        EXPECT_EQ(game.pos.x, p.x);
    }
}

TEST_F(Pointer, PressQueriesFollowTheDeviceKind) {
    engine.input.SetMouseButton(true);
    EXPECT_TRUE(game.GetClick());
    EXPECT_TRUE(game.forif);
    EXPECT_FALSE(game.GetDoubleClickAlways()) << "no two-finger questions on a desktop";
    engine.input.SetDeviceKind(DeviceKind::Touch);
    EXPECT_FALSE(game.GetClick()) << "the mouse is not read on a touch device";
    Touch(0, {100, 100});
    // The new frame ages touch 0, so only touch 1 is in its first frame below.
    engine.input.BeginFrame();
    Touch(1, {1500, 100});
    EXPECT_TRUE(game.GetDoubleClick()) << "the second finger just landed";
    EXPECT_FALSE(game.GetClick()) << "touch 0 is not in its first frame";
    EXPECT_TRUE(game.GetClickAlways());
    EXPECT_EQ(game.GetLeftPos(), (Vec2{100, 100}));
    engine.input.TouchUp(1, {1500, 100});
    EXPECT_TRUE(game.GetDoubleClickUp());
}

TEST_F(Pointer, ElementsNamedMissAreTransparentToTheSingleElementTest) {
    GameObject& btn = Element("Btn", nullptr, {0, 0}, {200, 200});
    Element("miss", nullptr, {0, 0}, {200, 200});
    Element("miss", nullptr, {0, 0}, {200, 200});
    Vec2 centre{960, 540};
    EXPECT_TRUE(game.GetTouch(btn, false, centre));
    EXPECT_EQ(game.results.size(), 3u);
    // Added last, the panel covers the button; the call passing true still finds the button
    // beneath it.
    Element("Panel", nullptr, {0, 0}, {200, 200});
    EXPECT_FALSE(game.GetTouch(btn, false, centre));
    EXPECT_TRUE(game.GetTouch(btn, true, centre));
    EXPECT_EQ(game.GetCanvasTouch(*canvas, centre)->name, "Panel");
    EXPECT_FALSE(game.GetTouchAnything(btn, Vec2{5, 5}));
}

}  // namespace
}  // namespace rumbler
