/*
 * Feeds short scripts to ParseInputScript and checks the actions or the error it gives back, then
 * lets an InputScriptPlayer replay such actions into an Input. The tests supply the time
 * themselves: a frame is BeginFrame, which ends one-frame edges such as GetKeyDown, followed by
 * Apply with the time reached. Taps and events leave through the callbacks in ScriptTargets, while
 * key, pad and window lines change the Input. The touch test at the end drives an Input without a
 * script.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace rumbler {
namespace {

TEST(InputScript, ParsesEveryKindOfLine) {
    auto r = ParseInputScript(
        "# a comment\n"
        "0.5 key d down\n"
        "1 mouse 100 200 down   # trailing comment\n"
        "1.5 touch 2 10 20 move\n"
        "2 tap GameWinPlane/Btn\n"
        "2.5 hold 方向盘 1.5\n"
        "3 event 游戏暂停\n",
        "s.txt");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.actions.size(), 6u);
    EXPECT_EQ(r.actions[0].id, static_cast<int>(Key::D));
    EXPECT_EQ(r.actions[1].position, (Vec2{100, 200}));
    EXPECT_EQ(r.actions[2].id, 2);
    EXPECT_EQ(r.actions[3].name, "GameWinPlane/Btn");
    EXPECT_EQ(r.actions[4].name, "方向盘");
    EXPECT_DOUBLE_EQ(r.actions[4].seconds, 1.5);
    EXPECT_EQ(r.actions[5].name, "游戏暂停");
    EXPECT_EQ(r.actions[5].line, 7);
}

TEST(InputScript, MalformedLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"1 key q down\n", "s.txt:1: unknown key \"q\""},
                          Case{"\n\nx key w down\n", "s.txt:3: \"x\" is not a time"},
                          Case{"1 key w sideways\n", "s.txt:1: expected down or up"},
                          Case{"1 mouse 1 down\n", "s.txt:1: expected \"TIME mouse X Y"},
                          Case{"1 jump\n", "s.txt:1: unknown action \"jump\""},
                          Case{"2 event a\n1 event b\n", "s.txt:2: time goes backwards"},
                          Case{"1 tap\n", "s.txt:1: expected \"TIME tap PATH\""},
                          Case{"1 hold x\n", "s.txt:1: expected \"TIME hold PATH SECONDS\""},
                          Case{"nan key w down\n", "s.txt:1: \"nan\" is not a time"},
                          Case{"1 event a\n-nan event b\n", "s.txt:2: \"-nan\" is not a time"},
                          Case{"inf key w down\n", "s.txt:1: \"inf\" is not a time"},
                          Case{"1e39 key w down\n", "s.txt:1: \"1e39\" is not a time"},
                          Case{"1 hold winBtn nan\n", "s.txt:1: expected \"TIME hold PATH SECONDS\""},
                          Case{"1 hold winBtn 1e9\n", "s.txt:1: expected \"TIME hold PATH SECONDS\""},
                          Case{"1 mouse nan 3 down\n", "s.txt:1: expected \"TIME mouse X Y"},
                          Case{"1 mouse 3 inf move\n", "s.txt:1: expected \"TIME mouse X Y"},
                          Case{"1 touch 0 1e39 1 down\n", "s.txt:1: expected \"TIME touch ID X Y"},
                          Case{"1 pad z down\n", "s.txt:1: unknown pad button \"z\""},
                          Case{"1 pad a\n", "s.txt:1: expected \"TIME pad BUTTON down|up\""},
                          Case{"1 pad start held\n", "s.txt:1: expected down or up"},
                          Case{"1 pad axis wheel 0.5\n", "s.txt:1: unknown pad axis \"wheel\""},
                          Case{"1 pad axis leftx 1.5\n", "s.txt:1: pad axis value \"1.5\" is not between -1 and 1"},
                          Case{"1 pad axis leftx nan\n", "s.txt:1: pad axis value"},
                          Case{"1 window close\n", "s.txt:1: expected \"TIME window minimise|restore"},
                          Case{"1 window\n", "s.txt:1: expected \"TIME window minimise|restore"}}) {
        auto r = ParseInputScript(c.text, "s.txt");
        // rfind from position 0 can match at the very start and nowhere else, so this is a prefix
        // test; an expected text may stop early, as the mouse one does.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << c.text << " gave: " << r.error;
    }
}

TEST(InputScript, PlayerFeedsInputAtItsTimesAndReleasesTapsOnTheNextFrame) {
    auto r = ParseInputScript("0.1 key space down\n0.2 key space up\n0.2 tap Btn\n0.3 event go\n", "s");
    InputScriptPlayer player(r.actions, "s");
    Input input;
    std::vector<std::string> calls;
    ScriptTargets targets;
    targets.pressElement = [&](const std::string& p, bool down) {
        calls.push_back(p + (down ? " down" : " up"));
        return std::string();
    };
    targets.sendEvent = [&](const std::string& n) { calls.push_back("event " + n); };
    // BeginFrame has to come before Apply: the other way round it would end the new edges before
    // the test could read them.
    auto frame = [&](double t) {
        input.BeginFrame();
        return player.Apply(t, input, targets);
    };
    frame(0.05);
    EXPECT_FALSE(input.GetKey(Key::Space));
    frame(0.1);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    frame(0.15);
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    // Two lines are due at 0.2 and one frame carries out both: the key goes up and the tap goes
    // down.
    frame(0.2);
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_EQ(calls, std::vector<std::string>{"Btn down"});
    // No line is due at 0.25. This frame gives the tap its release, which must reach the target
    // before the event at 0.3.
    frame(0.25);
    frame(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"Btn down", "Btn up", "event go"}));
    EXPECT_TRUE(player.finished());
}

// The controller presses the driver's keys alongside the keyboard: a key stays held while either
// holds it, and B and Start are Escape.
TEST(InputScript, PadLinesPressButtonsAndTheDriversKeys) {
    auto r = ParseInputScript(
        "0.1 pad dpleft down\n0.1 key a down\n0.2 pad dpleft up\n"
        "0.3 key a up\n0.4 pad axis leftx 0.8\n0.5 pad axis LEFTX -0.2\n"
        "0.6 pad b down\n",
        "s");
    ASSERT_EQ(r.error, "");
    InputScriptPlayer player(r.actions, "s");
    Input input;
    auto at = [&](double t) {
        input.BeginFrame();
        player.Apply(t, input, {});
    };
    at(0.1);
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::DpadLeft));
    EXPECT_TRUE(input.GetKeyDown(Key::A));
    // Both the d-pad and the keyboard were holding A. The d-pad lets go here, so the key-up edge
    // has to wait for the keyboard's release at 0.3.
    at(0.2);
    EXPECT_TRUE(input.GetKey(Key::A)) << "the keyboard still holds it";
    at(0.3);
    EXPECT_TRUE(input.GetKeyUp(Key::A));
    at(0.4);
    EXPECT_FLOAT_EQ(input.GetPadAxis(PadAxis::LeftX), 0.8f);
    EXPECT_TRUE(input.GetKeyDown(Key::D));
    // -0.2 no longer holds D, yet is too near the centre to press A. The axis name in capitals
    // reaches the same axis.
    at(0.5);
    EXPECT_TRUE(input.GetKeyUp(Key::D));
    EXPECT_FALSE(input.GetKey(Key::A)) << "inside the dead zone";
    at(0.6);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    // The button and the key it holds must go together, or Escape would stay down with nothing
    // left to release it.
    input.ReleaseAll();
    EXPECT_FALSE(input.GetPadButton(PadButton::B));
    EXPECT_FALSE(input.GetKey(Key::Escape));
}

// Scripted window changes reach the input state as the window manager's would; losing the focus
// lets go of a held key, whose release would go to another window.
TEST(InputScript, WindowLinesMinimiseRestoreAndMoveTheFocus) {
    auto r = ParseInputScript(
        "0 key d down\n1 window minimise\n2 window restore\n3 window focus-lost\n"
        "4 window focus-gained\n",
        "s.txt");
    ASSERT_EQ(r.error, "");
    InputScriptPlayer player(r.actions, "s.txt");
    Input input;
    // The state expected after the line at that time. A window is active when it is focused and
    // not minimised: at 1 it keeps the focus but is minimised, at 3 it is visible but unfocused,
    // and both count as inactive.
    struct Step {
        double time;
        bool minimised, focused, active;
    };
    for (const Step& step : {Step{0, false, true, true}, Step{1, true, true, false}, Step{2, false, true, true},
                             Step{3, false, false, false}, Step{4, false, true, true}}) {
        EXPECT_TRUE(player.Apply(step.time, input, {}).empty());
        EXPECT_EQ(input.windowMinimised(), step.minimised) << step.time;
        EXPECT_EQ(input.windowFocused(), step.focused) << step.time;
        EXPECT_EQ(input.windowActive(), step.active) << step.time;
    }
    EXPECT_FALSE(input.GetKey(Key::D));
}

TEST(InputScript, TouchPhasesAgeFrameByFrame) {
    Input input;
    // TouchDown takes the finger's id, GetTouch an index into the current touches, so finger 1 is
    // read at index 0.
    input.TouchDown(1, {5, 5});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.TouchMove(1, {6, 6});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The move and the lift fall in the same frame, and the later Ended replaces Moved. An ended
    // touch stays readable until the next BeginFrame drops it.
    input.TouchUp(1, {6, 6});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace rumbler
