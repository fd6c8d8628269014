#include "platform/ui/pad_cursor.h"

#include "platform/ui/focus_navigator.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using ::testing::ElementsAre;
using PadCursorTest = UiFixture;

// The right stick carries a cursor from the middle of the screen; A is its mouse button, so a
// press, a drag and a click land where it points, and the focus takes over again on the d-pad.
TEST_F(PadCursorTest, TheRightStickMovesAPointerThatAPresses) {
    Record(Element("Target", nullptr, {300, 0}, {200, 200}));  // centre 1260,540
    auto& cursor = engine.System<PadCursor>();
    Frame([](Input& in) { in.SetPadAxis(PadAxis::RightX, 1); });
    for (int i = 0; i < 19; ++i) Frame();  // 20 frames of 1/60 s at full speed: 300 px
    Frame([](Input& in) { in.SetPadAxis(PadAxis::RightX, 0); });
    ASSERT_TRUE(cursor.active());
    EXPECT_NEAR(engine.input.mousePosition().x, 960 + PadCursor::kPixelsPerSecond / 3, 20);
    EXPECT_FLOAT_EQ(engine.input.mousePosition().y, 540);
    bool spaceSeen = true;
    Frame([](Input& in) { in.SetPadButton(PadButton::A, true); });
    spaceSeen = engine.input.GetKeyDown(Key::Space);
    Frame([](Input& in) { in.SetPadButton(PadButton::A, false); });
    EXPECT_FALSE(spaceSeen) << "A is the cursor's button, not Space";
    EXPECT_THAT(TakeEvents(), ElementsAre("Target:enter", "Target:down", "Target:up", "Target:click"));
    Frame([](Input& in) { in.SetPadButton(PadButton::DpadUp, true); });
    EXPECT_FALSE(cursor.active());
}

TEST_F(PadCursorTest, WhileDrivingTheStickIsLeftAlone) {
    engine.System<FocusNavigator>().SetDriving(true);
    Frame([](Input& in) { in.SetPadAxis(PadAxis::RightX, 1); });
    Frame();
    EXPECT_FALSE(engine.System<PadCursor>().active());
    EXPECT_FALSE(engine.input.mouseKnown());
}

}  // namespace
}  // namespace rumbler::test
