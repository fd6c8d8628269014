/*
 * Tests loading a scene in small steps over several frames. A test starts LoadSceneAsync and then
 * drives engine.RunFrame, which advances the loader; the current scene has to stay until the new
 * one is complete and activation is allowed. The fixture counts scene switches through a listener
 * and collects lifecycle entries in its log, so tests can tell building, activation and the first
 * Start apart. Errors in the content come out of RunFrame, not out of the call that starts the
 * load.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/scene/content_error.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"
#include "scene_test_types.h"

namespace rumbler {
namespace {

using testing::SceneData;
using testing::SceneTestPower;

class SceneLoading : public ::testing::Test {
  protected:
    Engine engine;
    ContentLibrary library{SceneData("assets")};
    // A reference into engine, so engine has to be declared first.
    SceneLoader& loader = engine.System<SceneLoader>();
    std::vector<std::string> log;
    int loadedCalls = 0;

    void SetUp() override {
        SceneTestPower::log = &log;
        engine.world.SetSceneBuilder([this](World& w, const std::string& n) { BuildSceneFromFile(w, n, library); });
        engine.world.AddSceneLoadedListener([this](const std::string&) { ++loadedCalls; });
        loader.budget.stepsPerFrame = 2;  // Round has a dozen objects: several frames
    }
    // The pointer is static and outlives the fixture, so it is cleared before the log member is
    // destroyed.
    void TearDown() override { SceneTestPower::log = nullptr; }
};

TEST_F(SceneLoading, ProgressRisesOverSeveralFramesWhileTheOldSceneStaysThenTheSceneSwitchesOnce) {
    engine.world.CreateObject("Old");
    DontDestroyOnLoad(engine.world.CreateObject("Keeper"));
    loader.LoadSceneAsync("Round", library);
    std::vector<float> progress;
    // The loop ends with the frame that switches scenes, so the checks at its top run just while
    // the old scene should still be there. The limit of 60 keeps a stuck load from hanging the
    // test.
    for (int frame = 0; frame < 60 && loadedCalls == 0; ++frame) {
        EXPECT_NE(engine.world.Find("Old"), nullptr) << "the old scene stays while loading";
        EXPECT_TRUE(log.empty()) << "nothing awakes before the scene activates";
        engine.RunFrame(1.0 / 60);
        // Once the scene has switched, loading() is false and the finished load is recorded as 1,
        // which is the last entry checked below.
        progress.push_back(loader.loading() ? loader.progress() : 1.f);
    }
    ASSERT_EQ(loadedCalls, 1);
    EXPECT_GE(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), 0.5f);
    EXPECT_FLOAT_EQ(progress.back(), 1.f);

    EXPECT_EQ(engine.world.activeSceneName(), "Round");
    EXPECT_EQ(engine.world.Find("Old"), nullptr);
    EXPECT_NE(engine.world.Find("Keeper"), nullptr) << "persistent objects survive";
    EXPECT_NE(std::find(log.begin(), log.end(), "Awake:Lamp"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "Start:Lamp"), log.end()) << "Start waits for the first frame";
    // Two further frames give Start its turn and would reveal a second switch, as loadedCalls
    // would then pass 1.
    engine.RunFrame(1.0 / 60);
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Start:Lamp"), log.end());
    EXPECT_FALSE(loader.loading());
}

TEST_F(SceneLoading, AFinishedLoadWaitsWhileActivationIsHeld) {
    loader.allowActivation = false;
    loader.LoadSceneAsync("Round", library);
    // At two steps a frame, 30 frames allow 60 steps, plenty for a dozen objects. The load is then
    // held back by the flag and not by the budget.
    for (int frame = 0; frame < 30; ++frame) engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(loader.isDone());
    EXPECT_EQ(loadedCalls, 0);
    loader.allowActivation = true;
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_NE(engine.world.Find("Car/汽车内部/动力装置"), nullptr);
}

TEST_F(SceneLoading, ATimeBudgetTooShortForAnyStepStillBuildsOneStepAFrameUntilTheSceneSwitches) {
    loader.budget.stepsPerFrame = 0;
    // A nanosecond is over before real work can finish. A loader that checked the clock before its
    // first step would make no progress at all.
    loader.budget.secondsPerFrame = 1e-9;
    loader.LoadSceneAsync("Round", library);
    int frames = 0;
    // Turns a load that makes no progress into a failed check below instead of an endless loop.
    for (; frames < 5000 && loadedCalls == 0; ++frames) {
        engine.RunFrame(1.0 / 60);
        // Frames here run without pacing, so while nothing is parsed yet a short sleep gives the
        // other thread real time; otherwise the 5000 frames could run out first.
        if (!loader.isDone() && loader.progress() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the parse runs on its own thread
    }
    EXPECT_EQ(loadedCalls, 1);
    EXPECT_NE(engine.world.Find("Car/汽车内部/动力装置"), nullptr);
}

TEST_F(SceneLoading, ABrokenSceneIsReportedAndLeavesTheCurrentSceneInPlace) {
    ContentLibrary broken(SceneData("broken"));
    engine.world.CreateObject("Old");
    // Stands outside the try block: starting the load must not throw, even though the scene is
    // broken.
    loader.LoadSceneAsync("wrong_type", broken);
    bool thrown = false;
    for (int frame = 0; frame < 10 && !thrown; ++frame) {
        try {
            engine.RunFrame(1.0 / 60);
        } catch (const ContentError& e) {
            thrown = true;
            EXPECT_NE(std::string(e.what()).find("field \"speed\": expects a number"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(loader.loading());
    engine.RunFrame(1.0 / 60);
    EXPECT_NE(engine.world.Find("Old"), nullptr);
    // The one object left is Old, counted after another frame has run without a further error.
    EXPECT_EQ(engine.world.objectCount(), 1u) << "the half-built scene is gone";
}

}  // namespace
}  // namespace rumbler
