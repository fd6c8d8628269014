/*
 * Steps an Engine at 60 frames a second and checks UnitManager's moves, shakes, delays, zooms and
 * animation helpers by what they leave behind. A typical test starts a motion, runs some frames,
 * then reads the element, the completion flags and MotionCount, which falls to 0 once nothing is
 * moving. Frame counts stand for time: 40 frames are about 0.67 s, enough for a 0.5 s move. The
 * blocks further down use the same fixture for animators, armatures, a camera and a texture.
 */
#include <gtest/gtest.h>

#include "core/motion/unit_manager.h"
#include "platform/app/engine.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {
namespace {

class Motion : public ::testing::Test {
  protected:
    Engine engine;
    UnitManager& unit = UnitManager::Main();
    RectTransform& rect = GameObject::Create("panel").AddComponent<RectTransform>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
};

TEST_F(Motion, TheNewestMoveOnAnElementWinsAndOnlyItsCompletionRuns) {
    int first = 0, second = 0;
    unit.Domove(rect, {100, 0}, 0.5, [&] { ++first; });
    // Takes the place of the first move instead of queuing behind it. The action of the replaced
    // move is dropped, not run early, so `first` stays 0.
    unit.Domove(rect, {0, 200}, 0.5, [&] { ++second; });
    Frames(40);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{0, 200}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(unit.MotionCount(), 0);
}

TEST_F(Motion, AZeroLengthMoveTakesATenthOfASecond) {
    unit.Domove(rect, {60, 0}, 0);
    Frames(3);  // 0.05 s
    // Half of the 0.1 s has passed, so x is about half of 60. Four more frames make 7, or 0.117 s,
    // which is past the end and exactly on the target.
    EXPECT_NEAR(rect.anchoredPosition.x, 30, 1);
    Frames(4);
    EXPECT_EQ(rect.anchoredPosition.x, 60);
}

TEST_F(Motion, AShakeOnAMovingElementOnlyReplacesTheCompletionAction) {
    int moveDone = 0, shakeDone = 0;
    unit.Domove(rect, {100, 0}, 0.2, [&] { ++moveDone; });
    // The shake's strength and its length of 1 s play no part. Its action runs when the 0.2 s move
    // ends, well inside the 20 frames (0.33 s) below.
    unit.DoShakePos(rect, 50, 1, [&] { ++shakeDone; });
    EXPECT_EQ(unit.MotionCount(), 1) << "the shake did not start beside the move";
    Frames(20);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{100, 0}));
    EXPECT_EQ(moveDone, 0);
    EXPECT_EQ(shakeDone, 1);
}

TEST_F(Motion, AShakeReturnsToItsOrigin) {
    rect.anchoredPosition = {5, 5};
    bool moved = false;
    unit.DoShakePos(rect, 10, 0.3);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Looks at every frame, since one sample could catch the element at its origin; a single
        // displaced frame is enough.
        moved |= !(rect.anchoredPosition == Vec2{5, 5});
    }
    Frames(30);
    EXPECT_TRUE(moved);
    EXPECT_EQ(rect.anchoredPosition, (Vec2{5, 5}));
}

TEST_F(Motion, AMoveOfADestroyedObjectStopsAndLeavesNothingBehindForANewObject) {
    int staleActions = 0;
    RectTransform& old = GameObject::Create("old").AddComponent<RectTransform>();
    unit.Domove(old, {100, 0}, 0.5, [&] { ++staleActions; });
    Frames(10);
    Destroy(&old.gameObject());
    // Gives the destruction time to take effect and the manager time to drop the move, which was
    // 10 frames into its 30.
    Frames(2);
    EXPECT_EQ(unit.MotionCount(), 0);

    // A new object in the old one's place: its own motions run, and nothing of the old move.
    RectTransform& fresh = GameObject::Create("old").AddComponent<RectTransform>();
    bool shook = false;
    // If an entry of the old move still matched this object, the shake would merely swap that
    // entry's action, as on a moving element, and nothing would shake.
    unit.DoShakePos(fresh, 10, 0.3);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        shook |= !(fresh.anchoredPosition == Vec2{0, 0});
    }
    EXPECT_TRUE(shook) << "the old move kept the new object";
    Frames(30);
    unit.Domove(fresh, {0, 50}, 0.2);
    Frames(20);
    EXPECT_EQ(fresh.anchoredPosition, (Vec2{0, 50}));
    EXPECT_EQ(staleActions, 0) << "the old move's action ran for the new object";
}

TEST_F(Motion, CurveMovesVisitEachStepBelowOneAndRunTheActionAtOne) {
    std::vector<Vec2> seen;
    bool done = false;
    Vec2 a{0, 0}, b{100, 0}, c{50, 100};
    // Mind the order: b and c change places between this call and Bezier(a, c, b, t) below. The
    // 0.25 is the step of t, not a duration in seconds.
    unit.CurveMoveRect(rect, a, b, c, 0.25f, [&] { done = true; });
    // A value off the curve's start, so that the first position, (0, 0), is recorded as well.
    Vec2 last{-1, -1};
    for (int i = 0; i < 30 && !done; ++i) {
        Frames(1);
        if (!(rect.anchoredPosition == last)) seen.push_back(last = rect.anchoredPosition);
    }
    ASSERT_TRUE(done);
    std::vector<Vec2> expected;
    // Quarters are exact in a float, so the positions can be compared with ==. There is no entry
    // for t = 1: at that point the action runs and no further position is set.
    for (float t : {0.f, 0.25f, 0.5f, 0.75f}) expected.push_back(UnitManager::Bezier(a, c, b, t));
    EXPECT_EQ(seen, expected);
}

TEST_F(Motion, AWaitIssuedInAPauseRunsAfterThePause) {
    bool ran = false;
    engine.time.timeScale = 0;
    unit.Wait(2, [&] { ran = true; });
    // At time scale 0 these 5 s count nothing towards the wait. Once time runs again the full 2 s
    // are due, so frame 119 is too early and frame 120 is right.
    Frames(300);
    engine.time.timeScale = 1;
    Frames(119);
    EXPECT_FALSE(ran);
    Frames(1);
    EXPECT_TRUE(ran);
}

TEST_F(Motion, DelayedActionsSurviveSceneChanges) {
    bool ran = false;
    unit.Wait(0.2, [&] { ran = true; });
    engine.world.RequestScene("Next");
    Frames(20);
    EXPECT_TRUE(ran);
    // The same object must still be there: a manager made anew would not know of the pending wait.
    EXPECT_EQ(&UnitManager::Main(), &unit);
}

}  // namespace
}  // namespace rumbler

#include "platform/anim/animator.h"
#include "platform/anim/armature.h"
#include "platform/log/log.h"

namespace rumbler {
namespace {

TEST_F(Motion, AnimationLengthsFollowTheAnimatorSpeedAndUnknownNamesLog) {
    Animator& animator = GameObject::Create("door").AddComponent<Animator>();
    animator.states = {{"Open", 2.0f}, {"Close", 1.0f}};
    animator.speed = 2;
    // A 2 s state at speed 2 lasts 2 / 2 = 1 s.
    EXPECT_FLOAT_EQ(unit.GetAnimTime(animator, "Open"), 1.0f);
    Log::SetCapture(true);
    EXPECT_EQ(unit.GetAnimTime(animator, "open"), 0) << "names are case-sensitive";
    auto lines = Log::TakeCapturedLines();
    Log::SetCapture(false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().second, "传入了错误的动画名");
}

TEST_F(Motion, AnAnimationChainPlaysEachNameOnceThenLoopsTheLast) {
    Armature& dragon = GameObject::Create("dragon").AddComponent<Armature>();
    dragon.animations = {{"wave", 0.5f}, {"bow", 0.5f}, {"idle", 0.5f}};
    std::vector<std::string> seen;
    bool done = false;
    unit.SetDragonAnimList(dragon, {"wave", "bow", "idle"}, [&] { done = true; });
    for (int i = 0; i < 120 && !done; ++i) {
        Frames(1);
        // Notes a name when it differs from the last one noted. Three clips of 30 frames each fit
        // well into the limit of 120.
        if (seen.empty() || seen.back() != dragon.lastAnimationName()) seen.push_back(dragon.lastAnimationName());
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, (std::vector<std::string>{"wave", "bow", "idle"}));
    Frames(120);
    EXPECT_TRUE(dragon.isPlaying()) << "the last one loops for ever";

    Armature& single = GameObject::Create("one").AddComponent<Armature>();
    single.animations = {{"hop", 0.25f}};
    bool singleDone = false;
    unit.SetDragonAnimList(single, {"hop"}, [&] { singleDone = true; });
    // 5 frames are 0.08 s, short of the clip's 0.25 s; 30 more go past it. The one name is also
    // the last, so it goes on looping after the action.
    Frames(5);
    EXPECT_FALSE(singleDone) << "plays once first";
    Frames(30);
    EXPECT_TRUE(singleDone);
    EXPECT_TRUE(single.isPlaying());
}

}  // namespace
}  // namespace rumbler

#include "platform/render/camera.h"
#include "platform/render/texture.h"

namespace rumbler {
namespace {

TEST_F(Motion, CameraZoomReachesItsSizeExactly) {
    Camera& camera = GameObject::Create("cam").AddComponent<Camera>();
    camera.orthographicSize = 8;
    unit.DoCameraSize(camera, 20, 0.5);
    // Halfway through the 0.5 s the size must lie strictly between 8 and 20. After 45 frames it
    // must be 20 itself, not a value close to it.
    Frames(15);
    EXPECT_GT(camera.orthographicSize, 8);
    EXPECT_LT(camera.orthographicSize, 20);
    Frames(30);
    EXPECT_EQ(camera.orthographicSize, 20);
    EXPECT_EQ(unit.MotionCount(), 0);
}

TEST_F(Motion, TheOpaqueCropKeepsOnlyTheSolidPicture) {
    auto texture = std::make_shared<Texture>(250, 220, Color::Clear());
    // The solid block covers x 30 to 59 and y 140 to 149, so the crop is 30 by 10.
    for (int x = 30; x < 60; ++x)
        for (int y = 140; y < 150; ++y) texture->SetPixel(x, y, {1, 0, 0, 1});
    // Were this half-transparent pixel counted, the crop would start at (10, 10) and measure 50 by
    // 140.
    texture->SetPixel(10, 10, {0, 0, 1, 0.5f});  // faint: not content
    std::shared_ptr<Texture> result;
    unit.GetMinTexture(texture, [&](std::shared_ptr<Texture> t) { result = std::move(t); });
    EXPECT_EQ(result, nullptr) << "a large picture is scanned over several frames";
    Frames(10);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->width(), 30) << "the last opaque column is kept";
    EXPECT_EQ(result->height(), 10);
    EXPECT_EQ(result->GetPixel(0, 0), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace rumbler
