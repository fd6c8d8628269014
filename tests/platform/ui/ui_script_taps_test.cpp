/*
 * Checks the engine's script hook for pressing UI elements by name or path. A press or release is
 * requested through pressElement, which answers with an empty string or an error text, and the
 * pointer events follow when the next frame runs.
 */
#include "platform/ui/ui_script_taps.h"

#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using UiScriptTaps = UiFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(UiScriptTaps, ATapOnATrailingPathPressesThenClicksOnTheNextFrame) {
    auto& plane = Element("GameWinPlane", nullptr, {0, 0}, {600, 400});
    Record(Element("winBtn", &plane, {100, -100}, {100, 50}));
    auto& press = engine.scriptTargets.pressElement;
    ASSERT_TRUE(press);
    EXPECT_EQ(press("winBtn", true), "");
    Frame();
    // The request itself sends no events to the button; they appear once the frame has run.
    EXPECT_THAT(TakeEvents(), ElementsAre("winBtn:enter", "winBtn:down"));
    // An ignored release also answers with an empty string, so the button stays pressed until the
    // same path is released.
    EXPECT_EQ(press("GameWinPlane/winBtn", false), "");  // not the path it was pressed by: ignored
    EXPECT_EQ(press("winBtn", false), "");
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("winBtn:up", "winBtn:click", "winBtn:exit"));
    EXPECT_EQ(press("Canvas/GameWinPlane/winBtn", true), "");
}

TEST_F(UiScriptTaps, NamesNoneOrSeveralMatchesInItsError) {
    auto& a = Element("A", nullptr, {0, 0}, {10, 10});
    auto& b = Element("B", nullptr, {0, 0}, {10, 10});
    Element("Btn", &a, {0, 0}, {10, 10});
    Element("Btn", &b, {0, 0}, {10, 10});
    Element("Gone", nullptr, {0, 0}, {10, 10}).SetActive(false);
    auto& press = engine.scriptTargets.pressElement;
    EXPECT_THAT(press("Btn", true), HasSubstr("names 2 active UI elements: Canvas/A/Btn, Canvas/B/Btn"));
    // Matching works on whole path segments: "tn" ends the name "Btn" but is no segment of its
    // own.
    EXPECT_THAT(press("tn", true), HasSubstr("no active UI element matches \"tn\""));
    EXPECT_THAT(press("Gone", true), HasSubstr("inactive: Canvas/Gone"));
    // One more segment settles the ambiguity, since just one path ends in "B/Btn".
    EXPECT_EQ(press("B/Btn", true), "");
}

}  // namespace
}  // namespace rumbler::test
