#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"
#include "tween_fixture.h"

namespace rumbler {
namespace {

using TweenSequence_ = TweenFixture;

// Frames of 1/60 s until `seconds`, logging where x is at every callback.
TEST_F(TweenSequence_, AppendJoinIntervalAndCallbacksRunInTimelineOrder) {
    auto at = [this](std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(engine.time.frameCount)); };
    };
    Sequence s = tween::NewSequence();
    s.AppendCallback(at("begin"))
        .Append(tween::MoveX(car, 1, 0.5).SetEase(Ease::Linear).OnComplete(at("moved")))
        .Join(tween::Scale(car, 2, 0.25).SetEase(Ease::Linear))
        .AppendInterval(0.5)
        .AppendCallback(at("waited"))
        .Append(tween::MoveX(car, 3, 0.5).SetEase(Ease::Linear))
        .InsertCallback(0.25, at("quarter"));
    s.OnComplete(at("done"));
    EXPECT_DOUBLE_EQ(s.Duration(), 1.5);

    Frames(15);  // 0.25 s: the join has ended, the move is halfway
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(car.transform().localScale().x, 2);
    Frames(45);  // 1 s: in the interval the move has stopped at its end
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(15);  // 1.25 s: the second move starts from where the first ended
    EXPECT_NEAR(X(), 2, 1e-4);
    Frames(15);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "quarter@15", "moved@30", "waited@60", "done@90"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence_, ARestartLoopPutsEveryChildBackAndRunsCallbacksEachLoop) {
    int calls = 0;
    Sequence s = tween::NewSequence();
    s.Append(tween::MoveX(car, 1, 0.5).SetEase(Ease::Linear))
        .Append(tween::MoveX(car, 2, 0.5).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { ++calls; });
    s.SetLoops(3);
    Frames(66);  // 1.1 s: loop two, just begun again from the very start
    EXPECT_NEAR(X(), 0.2f, 1e-3);
    Frames(60);
    EXPECT_NEAR(X(), 0.2f, 1e-3);
    EXPECT_EQ(calls, 3);
    Frames(54);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence_, AYoyoSequencePlaysItsChildrenBackwards) {
    Sequence s = tween::NewSequence();
    s.Append(tween::MoveX(car, 1, 0.5).SetEase(Ease::Linear)).Append(tween::MoveY(car, 1, 0.5).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Yoyo);
    Frames(75);  // 1.25 s: a quarter back, the y move is undoing
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_NEAR(car.transform().position().y, 0.5f, 1e-3);
    Frames(45);
    EXPECT_EQ(car.transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(TweenSequence_, KillingTheSequenceFromItsCallbackStopsItsChildren) {
    Sequence s = tween::NewSequence(&car);
    s.Append(tween::MoveX(car, 1, 0.5).SetEase(Ease::Linear))
        .AppendCallback([&] { tween::Kill(&car); })
        .Append(tween::MoveX(car, 5, 0.5))
        .OnComplete(Note("done"));
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence_, KillWithCompleteJumpsTheWholeTimelineToItsEnd) {
    Sequence s = tween::NewSequence(&car);
    s.Append(tween::MoveX(car, 1, 0.5))
        .AppendCallback(Note("middle"))
        .Append(tween::MoveY(car, 2, 0.5))
        .OnComplete(Note("done"));
    Frames(1);
    tween::Kill(&car, true);
    EXPECT_EQ(car.transform().position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "done"}));
}

}  // namespace
}  // namespace rumbler
