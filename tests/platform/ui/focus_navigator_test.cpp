/*
 * Checks moving a focus ring between buttons by keyboard and controller. The search functions are
 * tested alone on plain rectangles; the rest feeds input into engine frames and reads the ringed
 * button's name and the clicks that buttons received. The ring appears on the first move, hides on
 * a mouse press, and takes Enter and A only while it shows. Because used keys are taken from the
 * input, several tests also read the key after the frame, as a screen would.
 */
#include "platform/ui/focus_navigator.h"

#include <cstdio>

#include "platform/render/screen_overlays.h"

#include "platform/ui/focus_search.h"
#include "platform/ui/focusable.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using ::testing::ElementsAre;

// Boxes on a 3 × 2 grid, 200 px apart, plus one far off to the right of the top row.
//   0 1 2      5
//   3 4
TEST(FocusStep, MovesToTheNearestBoxThatWay) {
    // Rows at y 400 lie above those at 200, since y points up here.
    auto box = [](float x, float y) { return ScreenRect{x, y, 100, 60}; };
    const std::vector<ScreenRect> boxes{box(0, 400), box(200, 400), box(400, 400),
                                        box(0, 200), box(200, 200), box(1400, 420)};
    struct Case {
        int from;
        FocusDirection direction;
        int to;
    };
    // A target need not be in line: from 4, nothing lies to the right in its row, so 2 in the row
    // above wins over the far 5. No box that way gives -1.
    for (const Case& c :
         {Case{0, FocusDirection::Right, 1}, Case{1, FocusDirection::Left, 0}, Case{0, FocusDirection::Down, 3},
          Case{4, FocusDirection::Up, 1}, Case{2, FocusDirection::Right, 5}, Case{4, FocusDirection::Right, 2},
          Case{0, FocusDirection::Left, -1}, Case{3, FocusDirection::Down, -1}})
        EXPECT_EQ(FocusStep(boxes, c.from, c.direction), c.to) << c.from << " dir " << static_cast<int>(c.direction);
    // The point is near the centre of box 4, which is (250, 230).
    EXPECT_EQ(NearestFocus(boxes, {260, 240}), 4);
    EXPECT_EQ(NearestFocus({}, {0, 0}), -1);
}

// Adds nothing to the interface, so it is focusable by the interface's defaults.
class TestButton : public Component, public IFocusable {};

class FocusNavigatorTest : public UiFixture {
  protected:
    FocusNavigator& focus = engine.System<FocusNavigator>();

    // Recording the button's events is what lets Clicks report them later.
    GameObject& Button(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& b = Element(name, parent, at, {160, 90});
        b.AddComponent<TestButton>();
        Record(b);
        return b;
    }
    // Inside this class the function hides the enum's plain name, so the parameter is written
    // rumbler::Key. Key::Right still works, because functions are ignored when a name before :: is
    // looked up. Press and release take a frame each, so every call is a new press.
    void Key(rumbler::Key k) {
        Frame([k](Input& in) { in.SetKey(k, true); });
        Frame([k](Input& in) { in.SetKey(k, false); });
    }
    void Pad(PadButton b) {
        Frame([b](Input& in) { in.SetPadButton(b, true); });
        Frame([b](Input& in) { in.SetPadButton(b, false); });
    }
    std::string Ringed() const { return focus.focused() ? focus.focused()->name : "-"; }
    // Taking the events empties the record, so each call answers only the clicks since the last
    // one; other kinds of event are dropped.
    std::vector<std::string> Clicks() {
        std::vector<std::string> clicks;
        for (const std::string& e : TakeEvents())
            if (e.ends_with(":click")) clicks.push_back(e);
        return clicks;
    }
};

TEST_F(FocusNavigatorTest, TheFirstMoveRingsTheMiddleButtonThenArrowsAndPadMoveIt) {
    Button("Left", {-400, 0});
    Button("Middle", {0, 40});
    Button("Right", {400, 0});
    Button("Below", {0, -300});
    Frame();
    EXPECT_EQ(Ringed(), "-");
    // With no ring yet, the direction does not matter: the press only places the ring, on the
    // button nearest the centre of the screen.
    Key(Key::Right);
    EXPECT_EQ(Ringed(), "Middle");
    Key(Key::Right);
    EXPECT_EQ(Ringed(), "Right");
    Pad(PadButton::DpadLeft);
    EXPECT_EQ(Ringed(), "Middle");
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftY, 0.9f); });  // the stick's y points down
    Frame();
    EXPECT_EQ(Ringed(), "Below") << "one step for one push";
    // The stick has to return to the centre before another push counts as a new step.
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftY, 0); });
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftX, -1); });
    EXPECT_EQ(Ringed(), "Left") << "the nearest button that way, however far to the side";
    for (int i = 0; i < 25; ++i) Frame();
    EXPECT_EQ(Ringed(), "Left") << "held, it has not stepped again yet";
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftX, 0); });
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftX, 1); });
    // The push itself makes one step from Left; the frames held after it are enough for a repeat,
    // which carries the ring to Right.
    for (int i = 0; i < 36; ++i) Frame();
    EXPECT_EQ(Ringed(), "Right") << "held on, it steps on past the middle";
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftX, 0); });
    // Below is 400 px to the side of Right but the only button lower down, so it is taken.
    Key(Key::Down);
    EXPECT_EQ(Ringed(), "Below") << "nothing further down";
}

TEST_F(FocusNavigatorTest, EnterAndAPressTheRingedButtonAndAreUsedUp) {
    Button("Yes", {-200, 0});
    Button("No", {200, 0});
    // Both buttons are equally far from the centre, and the ring goes to Yes, the one made first.
    Key(Key::Left);
    ASSERT_EQ(Ringed(), "Yes");
    bool enterSeen = false, spaceSeen = false;
    Frame([](Input& in) { in.SetKey(Key::Enter, true); });
    // Read after the frame in which the navigator handled the press; a key it used no longer
    // counts as down.
    enterSeen = engine.input.GetKeyDown(Key::Enter);
    Frame([](Input& in) { in.SetKey(Key::Enter, false); });
    Frame();
    EXPECT_FALSE(enterSeen) << "the screen's own Enter must not act as well";
    EXPECT_THAT(Clicks(), ElementsAre("Yes:click"));
    Key(Key::Right);
    Frame([](Input& in) { in.SetPadButton(PadButton::A, true); });
    // A press of A clicks the ringed button and must not reach the screen as Space either.
    spaceSeen = engine.input.GetKeyDown(Key::Space);
    Frame([](Input& in) { in.SetPadButton(PadButton::A, false); });
    Frame();
    EXPECT_FALSE(spaceSeen);
    EXPECT_THAT(Clicks(), ElementsAre("No:click"));
}

TEST_F(FocusNavigatorTest, WithoutARingEnterIsLeftToTheScreen) {
    Button("Only", {0, 0});
    bool enterSeen = false;
    // No direction was pressed before, so there is no ring: Enter clicks nothing and stays
    // readable.
    Frame([](Input& in) { in.SetKey(Key::Enter, true); });
    enterSeen = engine.input.GetKeyDown(Key::Enter);
    Frame();
    EXPECT_TRUE(enterSeen);
    EXPECT_THAT(Clicks(), ElementsAre());
}

TEST_F(FocusNavigatorTest, ButtonsUnderAPanelAreOutOfReachAndOfferRingsThePanelsButton) {
    Button("Pause", {-600, 300});
    auto& panel = Element("Panel", nullptr, {0, 0}, {1920, 1080});
    Button("KeepPlaying", {0, 0}, &panel);
    // The panel starts hidden so that Pause can get the ring first. Once shown, it covers the
    // whole screen and Pause with it.
    panel.SetActive(false);
    Key(Key::Left);
    ASSERT_EQ(Ringed(), "Pause");
    panel.SetActive(true);
    // The offer moves the ring because the ringed button can no longer be reached.
    focus.Offer(panel.transform().children()[0].get());
    EXPECT_EQ(Ringed(), "KeepPlaying") << "the ringed button went under the panel";
    Key(Key::Left);
    EXPECT_EQ(Ringed(), "KeepPlaying") << "the covered button cannot be reached";
    EXPECT_THAT(FocusNavigator::Reachable().size(), 1u);
}

TEST_F(FocusNavigatorTest, TheMouseHidesTheRingAndWhileDrivingOnlyTheKeyboardMovesIt) {
    Button("A", {0, 0});
    Button("B", {400, 0});
    Key(Key::Up);
    ASSERT_EQ(Ringed(), "A");
    // This point lies on no button, so the press hides the ring without making a click.
    MouseButton({10, 10}, true);
    MouseButton({10, 10}, false);
    EXPECT_EQ(Ringed(), "-");
    focus.SetDriving(true);
    // While driving, the controller's pad, stick and A neither show the ring nor click.
    Pad(PadButton::DpadRight);
    Frame([](Input& in) { in.SetPadAxis(PadAxis::LeftX, 1); });
    Pad(PadButton::A);
    EXPECT_EQ(Ringed(), "-") << "the controller drives";
    EXPECT_THAT(Clicks(), ElementsAre());
    // The keyboard still works: Up brings the ring back on A and Enter clicks it.
    Key(Key::Up);
    Key(Key::Enter);
    Frame();
    EXPECT_THAT(Clicks(), ElementsAre("A:click"));
}

TEST_F(FocusNavigatorTest, WhileSuspendedTheKeysAreLeftToTheOverlayAndTheRingComesBackAfter) {
    Button("A", {0, 0});
    Button("B", {400, 0});
    Key(Key::Up);
    ASSERT_EQ(Ringed(), "A");
    focus.SetSuspended(true);
    EXPECT_EQ(Ringed(), "-");
    bool enterSeen = false;
    Frame([](Input& in) { in.SetKey(Key::Enter, true); });
    enterSeen = engine.input.GetKeyDown(Key::Enter);
    Frame([](Input& in) { in.SetKey(Key::Enter, false); });
    // Ignored while suspended; if it had moved the ring, B would be ringed afterwards instead of
    // A.
    Key(Key::Right);
    EXPECT_TRUE(enterSeen);
    EXPECT_THAT(Clicks(), ElementsAre());
    focus.SetSuspended(false);
    EXPECT_EQ(Ringed(), "A");
}

TEST_F(FocusNavigatorTest, TheRingIsAThickFrameAroundTheButton) {
    Button("A", {0, 0});
    Key(Key::Up);
    RecordingPainter painter;
    engine.System<ScreenOverlays>().PaintAll(painter);
    // The button spans 880,495 to 1040,585: the frame's top bar runs wider than it, above it.
    bool topBar = false;
    for (const std::string& call : painter.calls) {
        float x = 0, y = 0, w = 0, h = 0;
        // Only fill calls yield all four numbers, so clips and texts are passed over. A match must
        // reach at least 10 px past the button on both sides, lie above 590 and be 10 px high or
        // more.
        if (std::sscanf(call.c_str(), "fill %f,%f %fx%f", &x, &y, &w, &h) == 4)
            topBar |= x < 870 && x + w > 1050 && y > 590 && h >= 10;
    }
    EXPECT_TRUE(topBar);
    MouseButton({10, 10}, true);
    RecordingPainter hidden;
    engine.System<ScreenOverlays>().PaintAll(hidden);
    // After a mouse press the ring's fills are gone, so fewer calls are recorded.
    EXPECT_LT(hidden.calls.size(), painter.calls.size());
}

}  // namespace
}  // namespace rumbler::test
