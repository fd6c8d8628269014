/*
 * Drives a button with mouse and touch input and records its callbacks by name, so that a test can
 * compare their order as well as their number. A probe component reads isHandDown during Update,
 * because a flag that lasts one frame can't be judged from its value after the frame. The
 * constructor runs one frame before any input arrives.
 */
#include "shared/ui/main_button.h"

#include <vector>

#include "controls_fixture.h"

namespace rumbler::test {
namespace {

// Notes the button's isHandDown in every Update, as the HUD polls it.
class HandDownProbe : public Component {
  public:
    MainButton* button = nullptr;
    std::vector<bool> seen;
    void Update() override { seen.push_back(button->isHandDown); }
};

class MainButtonTest : public ControlsFixture {
  protected:
    GameObject& object = Element("jump", nullptr, {0, 0}, {200, 200});
    MainButton& button = object.AddComponent<MainButton>();
    std::vector<std::string> calls;

    MainButtonTest() {
        auto note = [this](const char* what) { return [this, what] { calls.push_back(what); }; };
        button.onEnter = note("enter");
        button.onExit = note("exit");
        button.onDown = note("down");
        button.onUp = note("up");
        button.onClick = note("click");
        Frame();
    }
    float alpha() const { return object.GetComponent<Image>()->color.a; }
};

TEST_F(MainButtonTest, TwoPressesInOneFrameHoldIsHandDownForThatFrameOnly) {
    auto& probe = GameObject::Create("probe").AddComponent<HandDownProbe>();
    probe.button = &button;
    engine.input.SetDeviceKind(DeviceKind::Touch);
    Frame();
    // Drops the readings of the frames before the presses, leaving one entry for each of the two
    // frames that follow.
    probe.seen.clear();
    // Two fingers land in the same frame, which one mouse could not do. The second press must not
    // cancel the flag or stretch it into the next frame.
    Frame([](Input& in) {
        in.TouchDown(0, kCentre);
        in.TouchDown(1, kCentre);
    });
    Frame();
    // The second reading is false although neither finger was lifted: the flag marks the moment of
    // the press, not the holding.
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(button.isHandDown);
}

TEST_F(MainButtonTest, HoverTintsAndCallsOnHandInEveryPhysicsStepWhileIn) {
    int steps = 0;
    button.onHandIn = [&] { ++steps; };
    MouseAt(kCentre);
    EXPECT_TRUE(button.isHandIn);
    EXPECT_FLOAT_EQ(alpha(), 1);

    long long before = engine.time.fixedStepCount;
    int stepsBefore = steps;
    Frames(30);
    // The number of physics steps in 30 frames depends on the timing, so the calls are compared
    // with the engine's own step counter and not with a fixed number.
    EXPECT_EQ(steps - stepsBefore, engine.time.fixedStepCount - before);

    MouseAt(kAway);
    EXPECT_FALSE(button.isHandIn);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    int atExit = steps;
    Frames(30);
    // Once the pointer has left, 30 more frames must add no call.
    EXPECT_EQ(steps, atExit);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(MainButtonTest, APressAndReleaseOverItCallsDownUpAndClick) {
    Press();
    Release();
    // "enter" comes first because the press is also the first time the pointer is over the button.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_EQ(ClickSoundsPlaying(), 0);
}

}  // namespace
}  // namespace rumbler::test
