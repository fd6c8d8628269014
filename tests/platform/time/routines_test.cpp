/*
 * Drives the engine frame by frame and checks when routines run, what ends them and where they
 * fall within a frame; fixed steps and the random generator are covered too. Callbacks append
 * names to a shared log, so a test can compare both what ran and in which order. Frames last 1/60
 * s, which turns every wait into a countable number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/engine.h"

namespace rumbler {
namespace {

class Routines_ : public ::testing::Test {
  protected:
    Engine engine;
    std::vector<std::string> log;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    Action Note(std::string s) {
        // Holds a pointer to the fixture, not a copy of the log, so the note lands in the log the
        // test reads.
        return [this, s] { log.push_back(s); };
    }
};

TEST_F(Routines_, WaitRunsOnTheFrameItsGameTimeIsUp) {
    engine.routines.Wait(0.5, Note("half"));
    Frames(29);
    EXPECT_TRUE(log.empty()) << "29 frames are 0.483 s";
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"half"});
}

TEST_F(Routines_, AWaitIssuedDuringAPauseRunsThatLongAfterThePauseEnds) {
    engine.time.timeScale = 0;
    engine.routines.Wait(2, Note("two"));
    Frames(600);  // ten seconds of pause
    EXPECT_TRUE(log.empty());
    engine.time.timeScale = 1;
    // 119 frames are 1.983 s, just short of the wait; the 600 paused frames must have counted for
    // nothing.
    Frames(119);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Routines_, RoutinesEndWithTheirOwnerDestroyedOrDeactivated) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& keep = GameObject::Create("keep");
    engine.routines.Wait(0.1, Note("a"), &a);
    engine.routines.Wait(0.1, Note("b"), &b);
    // Owned end-of-frame routines are dropped as well, not only waits.
    engine.routines.EndOfFrame(Note("a-eof"), &a);
    engine.routines.Wait(0.1, Note("keep"), &keep);
    Destroy(&a);
    b.SetActive(false);
    b.SetActive(true);  // coming back does not revive it
    Frames(10);
    EXPECT_EQ(log, std::vector<std::string>{"keep"});
}

TEST_F(Routines_, PersistentOwnersAndServiceRoutinesSurviveSceneLoads) {
    GameObject& service = GameObject::Create("service");
    DontDestroyOnLoad(service);
    GameObject& scene = GameObject::Create("scene");
    engine.routines.Wait(0.2, Note("service"), &service);
    engine.routines.Wait(0.2, Note("none"));
    engine.routines.Wait(0.2, Note("scene"), &scene);
    engine.world.RequestScene("Other");
    Frames(20);
    // "none" has no owner and still runs; only the routine owned by the scene's object goes with
    // the scene.
    EXPECT_EQ(log, (std::vector<std::string>{"service", "none"}));
}

TEST_F(Routines_, HandlesStopAndReportRunning) {
    RoutineHandle h = engine.routines.Wait(0.1, Note("x"));
    EXPECT_TRUE(h.running());
    h.Stop();
    Frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.running());
    // A handle never tied to a routine can be stopped and asked without harm.
    RoutineHandle none;
    none.Stop();
    EXPECT_FALSE(none.running());
}

TEST_F(Routines_, FrameOrderOfRoutineKinds) {
    struct Probe : Component {
        std::vector<std::string>* log;
        void FixedUpdate() override { log->push_back("FixedUpdate"); }
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
    };
    // 60 frames give 50 fixed steps, so a step is 0.02 s: one frame (0.0167 s) is too short for a
    // step, two (0.033 s) hold one.
    Frames(1);  // frame 2 below has one physics step
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Probe>().log = &log;
    engine.routines.EndOfFrame(Note("EndOfFrame"));
    engine.routines.NextFixedStep(Note("AfterPhysicsStep"));
    engine.routines.Wait(0, Note("Wait0"));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "AfterPhysicsStep", "Wait0", "Update", "LateUpdate",
                                             "EndOfFrame"}));
}

TEST_F(Routines_, RepeatRunsEveryIntervalUntilItAnswersFalse) {
    int calls = 0;
    engine.routines.Repeat(0.1, [&] { return ++calls < 3; });
    // One second has room for far more than three calls, so the count shows that the false answer
    // ended it.
    Frames(60);
    EXPECT_EQ(calls, 3);
}

TEST_F(Routines_, FixedStepsFollowGameTimeWithACapPerFrame) {
    Frames(60);
    EXPECT_EQ(engine.time.fixedStepCount, 50);
    engine.time.timeScale = 0;
    Frames(60);
    EXPECT_EQ(engine.time.fixedStepCount, 50);
    engine.time.timeScale = 1;
    engine.RunFrame(1.0);  // a hitch: counted as maximumDeltaTime and capped
    EXPECT_EQ(engine.time.fixedStepCount, 50 + engine.time.maxStepsPerFrame);
}

TEST(Random, SameSeedSameDrawsAndRangesIncludeBothEnds) {
    // Both generators must be drawn from in the same order, Int then Float, or their sequences
    // part.
    Random a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.Int(1, 10);
        EXPECT_EQ(x, b.Int(1, 10));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 10);
        sawLow |= x == 1;
        sawHigh |= x == 10;
        float f = a.Float(-2, 3);
        EXPECT_EQ(f, b.Float(-2, 3));
        ASSERT_GE(f, -2);
        ASSERT_LE(f, 3);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.Int(5, 5), 5);
    EXPECT_NE(Random(1).NextBits(), Random(2).NextBits());
}

}  // namespace
}  // namespace rumbler
