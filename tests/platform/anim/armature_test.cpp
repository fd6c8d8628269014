/*
 * Plays named animations on an Armature and checks when they stop, restart or carry on. Each
 * animation lasts 0.5 seconds, so one play takes 30 frames at a timeScale of 1. Play() starts an
 * animation, engine frames move its time on, and the tests read isPlaying(), time() and
 * lastAnimationName().
 */
#include "platform/anim/armature.h"

#include <gtest/gtest.h>

#include "platform/app/engine.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;

class ArmatureTest : public ::testing::Test {
  protected:
    ArmatureTest() {
        // Half a second per play; "2_run" loops forever unless told otherwise.
        armature.animations = {{"1_Standby", 0.5f, 1, {}}, {"2_run", 0.5f, 0, {}}};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    Engine engine;
    Armature& armature = GameObject::Create("MoveAnim").AddComponent<Armature>();
};

TEST_F(ArmatureTest, RepeatCountPlaysThatManyTimesThenStops) {
    struct Case {
        int repeatCount;
        int framesWhilePlaying;  // 30 frames per play
    };
    // Three plays take 90 frames, so the animation still runs after 89 and ends on the next. A
    // count of -1 falls back on the number stored with the animation.
    for (Case c : {Case{1, 29}, Case{3, 89}, Case{-1, 29} /* the animation's own playTimes: 1 */}) {
        // Play() does not restart an animation that is already running, so Stop() gives each case
        // a fresh start even if the one before failed.
        armature.Stop();
        armature.Play("1_Standby", c.repeatCount);
        Frames(c.framesWhilePlaying);
        EXPECT_TRUE(armature.isPlaying()) << c.repeatCount;
        Frames(1);
        EXPECT_FALSE(armature.isPlaying()) << c.repeatCount;
        EXPECT_EQ(armature.lastAnimationName(), "1_Standby");
    }
}

TEST_F(ArmatureTest, ZeroRepeatsPlaysForever) {
    armature.Play("1_Standby", 0);
    // Ten seconds, or 20 plays, although the animation's own count is 1.
    Frames(600);
    EXPECT_TRUE(armature.isPlaying());
}

TEST_F(ArmatureTest, RequestingThePlayingAnimationKeepsItRunning) {
    armature.Play("2_run");
    Frames(20);
    armature.Play("2_run");
    Frames(1);
    // A restart would show a single frame here instead of 21.
    EXPECT_NEAR(armature.time(), 21 * kFrame, 1e-5);
    armature.Play("1_Standby");
    EXPECT_EQ(armature.time(), 0);
    EXPECT_EQ(armature.lastAnimationName(), "1_Standby");
}

TEST_F(ArmatureTest, FinishedAnimationRestartsWhenRequestedAgain) {
    armature.Play("1_Standby", 1);
    Frames(30);
    ASSERT_FALSE(armature.isPlaying());
    armature.Play("1_Standby", 1);
    EXPECT_TRUE(armature.isPlaying());
}

// At three times the pace 0.5 seconds pass in 10 frames. At zero the time never advances, so the
// animation cannot finish and still counts as playing.
TEST_F(ArmatureTest, TimeScaleSetsThePaceAndZeroHoldsWhileStillPlaying) {
    armature.timeScale = 3;
    armature.Play("1_Standby", 1);
    Frames(10);
    EXPECT_FALSE(armature.isPlaying());
    armature.timeScale = 0;
    armature.Play("1_Standby", 1);
    Frames(100);
    EXPECT_TRUE(armature.isPlaying());
    EXPECT_EQ(armature.time(), 0);
}

TEST_F(ArmatureTest, UnknownNameChangesNothingAndAnimationNameAutoplays) {
    armature.Play("nope");
    EXPECT_FALSE(armature.isPlaying());
    auto& dragon = GameObject::Create("Dragon").AddComponent<Armature>();
    dragon.animations = armature.animations;
    // No Play() call follows: the name alone starts the animation during the next frame.
    dragon.animationName = "2_run";
    Frames(1);
    EXPECT_TRUE(dragon.isPlaying());
}

}  // namespace
}  // namespace rumbler
