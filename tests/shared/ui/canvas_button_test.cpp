/*
 * Presses a canvas button with a simulated mouse and checks three results together: its scale, its
 * callbacks and the click sound. The fixture sets a scale of 2 before the first frame, so the
 * expected sizes are relative to that rest size and not to 1. Scale checks come after enough
 * frames for the short press or release tween to finish.
 */
#include "shared/ui/canvas_button.h"

#include "controls_fixture.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"

namespace rumbler::test {
namespace {

class CanvasButtonTest : public ControlsFixture {
  protected:
    GameObject& object = Element("button", nullptr, {0, 0}, {200, 100});
    CanvasButton& button = object.AddComponent<CanvasButton>();
    int downs = 0, clicks = 0;

    CanvasButtonTest() {
        object.transform().SetLocalScale({2, 2, 1});  // before the first frame: the rest size
        button.onHandDown = [this] { ++downs; };
        button.onClick = [this] { ++clicks; };
    }
    Vec3 scale() const { return object.transform().localScale(); }
};

TEST_F(CanvasButtonTest, ShrinksWhilePressedAndClicksOnlyWhenReleasedOverIt) {
    Press();
    Frames(kTweenFrames);
    // A press shrinks all three axes to nine tenths of the rest size: 2 becomes 1.8 and the z of 1
    // becomes 0.9.
    ExpectScale(scale(), {1.8f, 1.8f, 0.9f});
    EXPECT_EQ(downs, 1);

    // Still held, but the pointer is now off the button, so the release below brings the size back
    // without a click or a sound.
    MouseButton(kAway, true);  // dragged off while held
    Release(kAway);
    Frames(kTweenFrames);
    ExpectScale(scale(), {2, 2, 1});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ClickSoundsPlaying(), 0);

    Press();
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ClickSoundsPlaying(), 1);
    Frames(kTweenFrames);
    ExpectScale(scale(), {2, 2, 1});
}

TEST_F(CanvasButtonTest, CloseScaleChangeKeepsTheSizeButStillCallsAndSounds) {
    button.closeScaleChange = true;
    Press();
    Frames(3);
    ExpectScale(scale(), {2, 2, 1});
    Release();
    Frames(kTweenFrames);
    ExpectScale(scale(), {2, 2, 1});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ClickSoundsPlaying(), 1);
}

TEST_F(CanvasButtonTest, APressStopsAnotherScaleTweenForGoodAndTheButtonRestsAtItsSize) {
    Frame();                                                       // first frame: the rest size is taken
    // This tween loops without end, so it would keep changing the scale after the release unless
    // the press removed it. The count of 0 at the end shows that neither it nor the button's own
    // tween is left.
    tween::Scale(object, 3.0f, 0.5).SetLoops(-1, LoopType::Yoyo);  // a pulsing button
    Frames(10);
    Press();
    Frames(2);
    Release();
    Frames(60);
    ExpectScale(scale(), {2, 2, 1});
    EXPECT_EQ(tween::CountOf(&object), 0);
}

// Presses follow each other before a tween can finish. A button that took its current size as the
// rest size at each press could end up smaller every time.
TEST_F(CanvasButtonTest, RapidPressesEndAtTheRestSize) {
    for (int i = 0; i < 4; ++i) {
        Press();
        Release();
    }
    Frames(kTweenFrames);
    ExpectScale(scale(), {2, 2, 1});
    EXPECT_EQ(clicks, 4);
}

}  // namespace
}  // namespace rumbler::test
