/*
 * Drives tweens through whole engine frames of 1/60 s and checks where the object stands and which
 * callbacks have run. The clock tests cover timing, easing, delay, loops and the handle's
 * controls; the life tests cover how tweens end by kill, by completion, by the loss of their
 * target or from inside a callback. Tweens advance only in frames, so a test sets one up, runs a
 * counted number of frames and then looks. Expected values are the linear share of the time played
 * unless a test keeps the default ease.
 */
#include "platform/tween/tween.h"

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"
#include "platform/tween/tweens.h"
#include "tween_fixture.h"

namespace rumbler {
namespace {

using TweenClock_ = TweenFixture;

TEST_F(TweenClock_, AMoveEndsExactlyOnItsLastFrameAndCompletesOnce) {
    int completions = 0;
    Tween t = tween::Move(car, {3, 0, 0}, 0.5).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(15);
    EXPECT_NEAR(X(), 1.5f, 1e-4);
    // Frame 29 is still short of 0.5 s, so the tween must be active and below its end; only frame
    // 30 may land it.
    Frames(14);
    EXPECT_LT(X(), 3);
    EXPECT_TRUE(t.IsActive());
    Frames(1);  // the 30th frame: 0.5 s
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenClock_, DefaultEaseIsOutQuad) {
    // OutQuad(0.5) is 1 - 0.5² = 0.75, so halfway through the time x is already at 3 of 4.
    tween::MoveX(car, 4, 1);
    Frames(30);
    EXPECT_NEAR(X(), 3, 1e-4);  // 4 × OutQuad(0.5)
}

TEST_F(TweenClock_, PausedGameFreezesTweensButUnscaledOnesKeepGoing) {
    GameObject& menu = GameObject::Create("menu");
    tween::MoveX(car, 1, 1).SetEase(Ease::Linear);
    tween::MoveX(menu, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
    Frames(30);
    engine.time.timeScale = 0;
    // Ten seconds of frames at time scale 0: the car stays at the 0.5 it had reached, while the
    // unscaled menu tween plays its second half and ends.
    Frames(600);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(menu.transform().position().x, 1);
    engine.time.timeScale = 1;
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenClock_, DelayWaitsAndTheStartValueIsReadWhenThePlayBegins) {
    tween::MoveX(car, 2, 0.5).SetDelay(0.5).SetEase(Ease::Linear);
    // Half of the 30 delay frames. The move to x = 1 comes before the play begins, so the tween
    // runs from 1 to 2 and stands at 1.5 after 15 frames of play; a start read at creation would
    // give 1.
    Frames(15);
    car.transform().SetPosition({1, 0, 0});  // moved by someone else during the delay
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(15);
    EXPECT_NEAR(X(), 1.5f, 1e-4);
}

TEST_F(TweenClock_, RelativeFromAndSpeedBasedChooseTheirEnds) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c");
    for (GameObject* o : {&a, &b, &c}) o->transform().SetPosition({1, 0, 0});
    // Relative adds the value to the start, 1 + 2 = 3. From swaps the ends, so b jumps to 5 and
    // heads for 1, covering 4/60 in the first frame.
    tween::MoveX(a, 2, 1).SetRelative().SetEase(Ease::Linear);
    tween::MoveX(b, 5, 1).From().SetEase(Ease::Linear);
    Tween speed = tween::MoveX(c, 5, 2).SetSpeedBased().SetEase(Ease::Linear);  // 4 units at 2/s
    Frames(1);
    EXPECT_NEAR(b.transform().position().x, 5 - 4.f / 60, 1e-4) << "starts at 5, heads for 1";
    Frames(59);
    EXPECT_FLOAT_EQ(a.transform().position().x, 3);
    EXPECT_FLOAT_EQ(b.transform().position().x, 1);
    EXPECT_NEAR(c.transform().position().x, 3, 1e-4);
    // The duration comes from distance over speed, (5 - 1) / 2 = 2 s, so after one second c is at
    // 3, halfway.
    EXPECT_DOUBLE_EQ(speed.Duration(), 2);
}

TEST_F(TweenClock_, PausePlayRestartAndHandlesOutliveTheirTween) {
    Tween t = tween::MoveX(car, 1, 1).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    Frames(30);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_FALSE(t.IsPlaying());
    // Restart puts the object back at once, before the next frame, and also lifts the pause: 60
    // more frames then play it to the end.
    t.Restart();
    EXPECT_EQ(X(), 0);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FALSE(t.IsActive());
    t.Restart();  // an ended tween stays ended, whatever is done to its handle
    t.Play();
    t.Kill(true);
    Frames(1);
    EXPECT_FALSE(t.IsPlaying());
    // A handle that never had a tween accepts the same chained calls and stays inactive.
    Tween none;
    none.SetEase(Ease::InQuad).Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenClock_, ZeroDurationJumpsToTheEndOnTheFirstStep) {
    tween::Scale(car, 2, 0).OnComplete(Note("done"));
    Frames(1);
    EXPECT_EQ(car.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

// The parameters are the loop type, then the expected x at 1.5 s, at 2.5 s and at the end.
class TweenLoops : public TweenFixture,
                   public ::testing::WithParamInterface<std::tuple<LoopType, float, float, float>> {};

// Three plays of 0 → 1 over 1 s, linear; sampled at 1.5 s, 2.5 s and at the end.
TEST_P(TweenLoops, ThreePlaysOfEachLoopKind) {
    auto [type, at1_5, at2_5, end] = GetParam();
    int steps = 0;
    tween::MoveX(car, 1, 1).SetEase(Ease::Linear).SetLoops(3, type).OnStepComplete([&] { ++steps; });
    // 1.5 s is the middle of the second play. Restart runs 0 to 1 again and Yoyo runs 1 to 0, both
    // giving 0.5; Incremental goes on from 1 to 2, giving 1.5.
    Frames(90);
    EXPECT_NEAR(X(), at1_5, 1e-3);
    Frames(60);
    EXPECT_NEAR(X(), at2_5, 1e-3);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), end);
    // The step callback runs at the end of each play, the last one included.
    EXPECT_EQ(steps, 3);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), end);
}

INSTANTIATE_TEST_SUITE_P(TweenLoopKinds, TweenLoops,
                         ::testing::Values(std::tuple{LoopType::Restart, 0.5f, 0.5f, 1.f},
                                           std::tuple{LoopType::Yoyo, 0.5f, 0.5f, 1.f},
                                           std::tuple{LoopType::Incremental, 1.5f, 2.5f, 3.f}));

TEST_F(TweenClock_, YoyoPlaysEverySecondLoopBackwardsAndEndlessLoopsNeverComplete) {
    GameObject& bob = GameObject::Create("bob");
    tween::MoveX(car, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween forever = tween::MoveX(bob, 1, 0.1).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    Frames(75);  // 1.25 s: a quarter of the way back
    EXPECT_NEAR(X(), 0.75f, 1e-3);
    Frames(45);
    EXPECT_EQ(X(), 0);
    // 100 s is about a thousand loops of 0.1 s; without a last loop the tween stays active and
    // never reports completion by itself.
    Frames(6000);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_TRUE(log.empty());
    // Complete ends even an endless tween, and its callback runs during the call, with no frame in
    // between.
    forever.Complete();
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(forever.IsActive());
}

using TweenLife_ = TweenFixture;

TEST_F(TweenLife_, KillOfATargetStopsOrCompletesItsTweensOnly) {
    GameObject& other = GameObject::Create("other");
    tween::MoveX(car, 2, 1).OnComplete(Note("move done")).OnKill(Note("move killed"));
    tween::Scale(car, 3, 1).OnComplete(Note("scale done"));
    Tween untouched = tween::MoveX(other, 1, 5);
    Frames(30);
    EXPECT_EQ(tween::CountOf(&car), 2);
    // A plain kill leaves the object where it is and runs OnKill but not OnComplete, so x must
    // still have this value 30 frames later.
    float halfway = X();
    tween::Kill(&car);
    Frames(30);
    EXPECT_EQ(X(), halfway);
    EXPECT_EQ(log, std::vector<std::string>{"move killed"});
    EXPECT_EQ(tween::CountOf(&car), 0);
    EXPECT_TRUE(untouched.IsActive());

    log.clear();
    tween::MoveX(car, 5, 1).SetLoops(-1).OnComplete(Note("endless done"));
    Frames(1);
    // Passing true jumps to the end value and runs OnComplete, even though loops of -1 have no
    // natural end.
    tween::Kill(&car, true);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(log, std::vector<std::string>{"endless done"});
}

TEST_F(TweenLife_, ADestroyedTargetEndsItsTweensWithoutAnyCallback) {
    GameObject& child = GameObject::Create("child", &car);
    Tween move = tween::MoveX(child, 1, 1).OnComplete(Note("done")).OnKill(Note("killed")).OnUpdate(Note("step"));
    Tween paused = tween::Scale(car, 2, 1).OnKill(Note("killed"));
    // A paused tween must also go when its target does, although it is not playing.
    paused.Pause();
    Frames(1);
    // The first frame has logged a "step" from OnUpdate; clearing it means that anything found
    // later was called after the destruction.
    log.clear();
    Destroy(&car);  // takes the child with it at the end of the frame
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive());
    // Both targets are gone by now, so neither a completing kill by address nor Complete through
    // the old handle may find a tween to finish; otherwise "done" would be logged.
    tween::Kill(&child, true);
    move.Complete();
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tweens::Current().activeCount(), 0u);
}

TEST_F(TweenLife_, AnInactiveTargetKeepsTweening) {
    tween::MoveX(car, 1, 0.5);
    car.SetActive(false);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenLife_, CallbacksMayKillTweensAndStartNewOnesDuringTheStep) {
    GameObject& other = GameObject::Create("other");
    // Declared before the tween because the OnUpdate lambda captures it by reference. The first
    // step comes in Frames(1), by which time the handle has been assigned.
    Tween self;
    bool acted = false;
    self = tween::MoveX(car, 1, 1)
               .OnUpdate([&] {
                   // Limits the kills and the new tween to a single run, however often OnUpdate is
                   // called.
                   if (acted) return;
                   acted = true;
                   tween::Kill(&other);  // steps after this one in the same pass
                   self.Kill(true);      // completes itself from inside its own step
                   tween::MoveY(car, 2, 0.5).OnComplete(Note("follow-up done"));
               })
               .OnComplete(Note("self done"));
    Tween victim = tween::MoveX(other, 1, 1).OnKill(Note("victim killed"));
    Frames(1);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_EQ(other.transform().position().x, 0) << "killed before its step in this frame";
    // Kills act at once: the victim's callback is logged inside the first call, then the
    // self-completion, in the order the lambda makes them.
    EXPECT_EQ(log, (std::vector<std::string>{"victim killed", "self done"}));
    EXPECT_EQ(car.transform().position().y, 0) << "a tween made during the step starts next frame";
    Frames(30);
    EXPECT_FLOAT_EQ(car.transform().position().y, 2);
    EXPECT_EQ(log.back(), "follow-up done");
}

}  // namespace
}  // namespace rumbler
