/*
 * Takes SceneChangeManager through whole scene changes in a running Engine, with scenes built in
 * code. LoadScene sends the resume event, blocks input, fades a loading screen in, has the scene
 * loaded, lets the caller's action run once the scene exists and fades out again. The tests stop
 * after chosen numbers of frames to look at these stages. `loaded` collects the scenes that really
 * arrived, and `resumes` counts the resume events.
 */
#include <gtest/gtest.h>

#include "core/events/event_system_manager.h"
#include "core/scenes/scene_change_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/scene/content_error.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas_group.h"

namespace rumbler {
namespace {

// Two scenes made in code, and a listener that resumes the game as the level controller does.
class SceneChange : public ::testing::Test {
  protected:
    Engine engine;
    SceneChangeManager* manager = nullptr;
    GameObject* service = nullptr;
    int resumes = 0;
    std::vector<std::string> loaded;

    void SetUp() override {
        engine.prefs = Prefs::InMemory();
        for (const char* name : {"ScmA", "ScmB"})
            AppHooks::Get().codeScenes[name] = [](World& w, const std::string& n) { w.CreateObject(n + "-root"); };
        engine.world.SetSceneBuilder([](World& w, const std::string& n) { AppHooks::Get().codeScenes[n](w, n); });
        engine.world.AddSceneLoadedListener([this](const std::string& n) { loaded.push_back(n); });
        GameObject& o = engine.world.CreateObject("SceneChangeManager");
        // The manager has to outlive the scene it replaces, or the change would end with the old
        // scene; the resumer is kept for the same reason.
        DontDestroyOnLoad(o);
        manager = &o.AddComponent<SceneChangeManager>();
        service = &engine.world.CreateObject("resumer");
        DontDestroyOnLoad(*service);
        EventSystemManager::Main().AddEvent(service, "游戏继续", [this] {
            ++resumes;
            // This listener, not the manager, sets time running again, which the paused test below
            // relies on.
            engine.time.timeScale = 1;
        });
    }
    void TearDown() override {
        // The hooks table belongs to the process, not the fixture, so entries left here would show
        // up in later tests.
        AppHooks::Get().codeScenes.erase("ScmA");
        AppHooks::Get().codeScenes.erase("ScmB");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
};

TEST_F(SceneChange, ASecondRequestDuringAChangeIsDroppedAfterResumingTheGame) {
    manager->LoadScene("ScmA");
    // Dropped as a change, but it still sends the resume event first, hence two resumes and one
    // loaded scene.
    manager->LoadScene("ScmB");
    EXPECT_EQ(resumes, 2);
    EXPECT_TRUE(manager->stopSelectAll->activeSelf()) << "input is blocked during the change";
    // Two seconds, enough for the fade in, the load and the fade out.
    Frames(120);
    EXPECT_EQ(loaded, std::vector<std::string>{"ScmA"});
    EXPECT_FALSE(manager->isloading);
    EXPECT_FALSE(manager->stopSelectAll->activeSelf());
    EXPECT_LE(manager->canvasGroup->alpha, 0);
    EXPECT_NE(engine.world.Find("ScmA-root"), nullptr);
}

// A scene that is not there: the error is reported as met beside a running scene, the loading
// screen fades out again and the scene that was there stays, its input unblocked.
TEST_F(SceneChange, ASceneThatCannotBeLoadedLeavesTheCurrentSceneRunning) {
    // Loaded without the manager, so that a scene is already running when the bad request comes.
    engine.world.RequestScene("ScmA");
    engine.world.ApplyPendingScene();
    std::vector<std::pair<std::string, ContentErrorSite>> errors;
    SetContentErrorHandler([&](const ContentError& e, ContentErrorSite site) { errors.emplace_back(e.what(), site); });
    engine.System<SceneLoader>().budget.stepsPerFrame = 400;  // waits for the parse, as headless runs do
    bool acted = false;
    manager->LoadScene("NoSuchScene", [&] { acted = true; });
    Frames(120);
    // The handler holds a reference to the local `errors`, so it is taken off before an ASSERT can
    // leave the test early.
    SetContentErrorHandler(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].first.find("no scene named \"NoSuchScene\""), std::string::npos) << errors[0].first;
    EXPECT_EQ(errors[0].second, ContentErrorSite::RunningScene);
    EXPECT_FALSE(manager->isloading);
    EXPECT_FALSE(manager->stopSelectAll->activeSelf());
    EXPECT_LE(manager->canvasGroup->alpha, 0);
    EXPECT_FALSE(acted) << "what was to follow the change does not run";
    EXPECT_NE(engine.world.Find("ScmA-root"), nullptr);
    manager->LoadScene("ScmB");
    Frames(120);
    EXPECT_NE(engine.world.Find("ScmB-root"), nullptr) << "and the next change works";
}

TEST_F(SceneChange, TheLoadingScreenFadesInOverTwentyFiveStepsEvenWhenPaused) {
    engine.time.timeScale = 0;
    manager->LoadScene("ScmA");
    EXPECT_EQ(engine.time.timeScale, 1) << "the change resumes the game first";
    // One step short of 25: the alpha is near 24 / 25 = 0.96 and no scene has loaded yet. Three
    // more frames cover the last step and the load.
    Frames(24);
    EXPECT_TRUE(loaded.empty()) << "still fading in after 24 frames";
    EXPECT_GT(manager->canvasGroup->alpha, 0.9f);
    Frames(3);
    EXPECT_EQ(loaded, std::vector<std::string>{"ScmA"});
}

TEST_F(SceneChange, ProgressCellsStandForSixPercentEach) {
    manager->ShowProgress(0.9f);
    const auto& cells = manager->show->transform().children();
    // 0.9 / 0.06 is 15, so cells 0 to 15 are lit. At least 17 cells are needed for one beyond
    // them, index 16, that must stay dark.
    ASSERT_GE(cells.size(), 17u);
    for (size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(cells[k]->activeSelf(), k <= 15) << k;
    manager->ShowProgress(0);
    EXPECT_TRUE(cells[0]->activeSelf()) << "cell 0 is always shown";
    EXPECT_FALSE(cells[1]->activeSelf());
}

TEST_F(SceneChange, TheLoadActionRunsOnceAfterTheNewSceneExists) {
    int ran = 0;
    bool sawScene = false;
    manager->LoadScene("ScmA", [&] {
        ++ran;
        // Looked up while the action runs, which proves the order; a check after the frames could
        // not tell which came first.
        sawScene = engine.world.Find("ScmA-root") != nullptr;
    });
    Frames(60);
    // Has no action of its own, so `ran` staying at 1 shows that the earlier action is not kept
    // for the next change.
    manager->LoadScene("ScmB");
    Frames(60);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(sawScene);
    EXPECT_EQ(loaded, (std::vector<std::string>{"ScmA", "ScmB"}));
}

}  // namespace
}  // namespace rumbler
