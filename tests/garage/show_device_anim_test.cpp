// The device showcase scene built from its file, with a scene-change manager, played frame by
// frame for each of the six kinds: the states in order, each wait as long as its own state, both
// dialogues read through, one confirming tap, and the garage at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/motion/unit_manager.h"
#include "core/scenes/scene_change_manager.h"
#include "core/state/game_manager.h"
#include "garage/showcase/show_device_anim.h"
#include "platform/anim/animator.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/scene/scene_files.h"
#include "platform/storage/prefs.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/dialogue/talk_tip.h"

namespace rumbler {
namespace {

using Phase = ShowDeviceAnim::Phase;

struct Kind {
    ShowDeviceAnimEnum kind;
    const char* unlockKey;
};
const Kind kKinds[] = {
    {ShowDeviceAnimEnum::Pressure, "压力装置解锁"}, {ShowDeviceAnimEnum::Repair, "修理装置解锁"},
    {ShowDeviceAnimEnum::Traction, "牵引装置解锁"}, {ShowDeviceAnimEnum::Extinguisher, "灭火装置解锁"},
    {ShowDeviceAnimEnum::Gather, "收集装置解锁"},   {ShowDeviceAnimEnum::Sail, "风帆装置解锁"},
};

class Showcase : public ::testing::Test {
  protected:
    Engine engine;
    std::vector<std::string> loaded;

    void SetUp() override {
        engine.input.SetScreenSize({1920, 1080});
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
        // The garage stands in as a scene made in code, so leaving loads it in a known number of
        // frames.
        AppHooks::Get().codeScenes["House"] = [](World& w, const std::string&) { w.CreateObject("garage"); };
        engine.world.SetSceneBuilder([](World& w, const std::string& n) { AppHooks::Get().codeScenes[n](w, n); });
        engine.world.AddSceneLoadedListener([this](const std::string& n) { loaded.push_back(n); });
        GameObject& changer = engine.world.CreateObject("SceneChangeManager");
        DontDestroyOnLoad(changer);
        changer.AddComponent<SceneChangeManager>();
    }
    void TearDown() override {
        AppHooks::Get().codeScenes.erase("House");
        GameManager::ResetMainForTests();
    }

    // The scene as GameEndLoadScene leaves it: the device unlocked and chosen.
    void Open(const Kind& k) {
        engine.prefs->SetInt(k.unlockKey, 1);
        GameManager::Main().showDeviceAnim = k.kind;
        engine.world.UnloadScene();
        loaded.clear();
        BuildSceneFromFile(engine.world, "ShowDeviceAnim");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.input.BeginFrame();
            engine.RunFrame(1.0 / 60);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    void Press(Key key) {
        engine.input.BeginFrame();
        engine.input.SetKey(key, true);
        engine.RunFrame(1.0 / 60);
        engine.input.BeginFrame();
        engine.input.SetKey(key, false);
        engine.RunFrame(1.0 / 60);
    }

    ShowDeviceAnim& show() { return *engine.world.FindComponent<ShowDeviceAnim>(true); }
    TalkTip& bubble() { return *engine.world.FindComponent<TalkTip>(true); }
    bool BubbleShown() { return bubble().tip && bubble().tip->activeInHierarchy(); }
    void TapSelectPlane() { show().selectPlane->onClick(); }
    float Length(const std::string& state) { return UnitManager::Main().GetAnimTime(*show().anim, state); }

    // Taps the bubble until it closes (a tap while a line types shows it whole); answers the taps.
    int ReadDialogue() {
        int taps = 0;
        while (BubbleShown() && taps < 40) {
            bubble().talkTip->onClick();
            ++taps;
            Frames(1);
        }
        return taps;
    }
    bool MusicPlays(const std::string& clip) {
        for (AudioSource* s : AudioManager::Main().audios)
            if (s && s->isPlaying() && s->loop && s->clip && s->clip->name() == "Audio/" + clip) return true;
        return false;
    }
};

TEST_F(Showcase, EachKindPlaysItsStatesWaitsTheirLengthsTakesOneTapAndGoesToTheGarage) {
    for (const Kind& k : kKinds) {
        const std::string stem = TextName(k.kind);
        SCOPED_TRACE(stem);
        Open(k);
        EXPECT_TRUE(MusicPlays("地图背景"));
        EXPECT_EQ(show().phase, Phase::Preparing);
        EXPECT_EQ(show().anim->currentStateName(), stem + "准备");
        ASSERT_TRUE(BubbleShown()) << "the first dialogue";
        TapSelectPlane();
        EXPECT_EQ(show().confirmations, 0) << "a tap before the installation does nothing";

        EXPECT_GT(ReadDialogue(), 1);
        EXPECT_EQ(show().phase, Phase::Installing);
        EXPECT_EQ(show().anim->currentStateName(), stem + "安装");
        const float install = Length(stem + "安装");
        EXPECT_GT(install, 1.5f);
        Seconds(install - 0.05);
        TapSelectPlane();
        EXPECT_EQ(show().phase, Phase::Installing) << "the install plays its whole length";
        EXPECT_EQ(show().confirmations, 0);
        Seconds(0.1);
        EXPECT_EQ(show().phase, Phase::WaitingForTap);

        TapSelectPlane();
        TapSelectPlane();
        EXPECT_EQ(show().confirmations, 1) << "only the first tap counts";
        EXPECT_EQ(show().phase, Phase::Completing);
        EXPECT_EQ(show().anim->currentStateName(), stem + "完成");
        const float complete = Length(stem + "完成");
        Seconds(complete - 0.05);
        EXPECT_EQ(show().phase, Phase::Completing);
        EXPECT_FALSE(BubbleShown());
        Seconds(0.1);
        EXPECT_EQ(show().phase, Phase::Explaining);
        ASSERT_TRUE(BubbleShown()) << "the follow-up dialogue";
        EXPECT_EQ(engine.prefs->GetInt("展示对话_" + stem + "后续"), 1);

        ReadDialogue();
        EXPECT_EQ(show().phase, Phase::Leaving);
        EXPECT_EQ(show().playedStates, (std::vector<std::string>{stem + "准备", stem + "安装", stem + "完成"}));
        Seconds(2);
        EXPECT_EQ(loaded, std::vector<std::string>{"House"});
    }
}

// The waits follow the art: every kind has its own install and complete lengths.
TEST_F(Showcase, TheAnimatorHasEighteenStatesWithTheirOwnLengths) {
    Open(kKinds[0]);
    std::vector<float> installs;
    for (const Kind& k : kKinds)
        for (const char* phase : {"准备", "安装", "完成"}) {
            const std::string state = TextName(k.kind) + phase;
            EXPECT_GT(Length(state), 0) << state;
            if (std::string(phase) == "安装") installs.push_back(Length(state));
        }
    std::sort(installs.begin(), installs.end());
    EXPECT_EQ(std::unique(installs.begin(), installs.end()), installs.end());
}

// Nothing leaves the child stuck: a dialogue the bubble will not show again is passed over, the
// keyboard confirms and leaves, and a kind without a showcase goes to the garage at once.
TEST_F(Showcase, ASeenDialogueTheKeyboardAndAnUnknownKindNeverStrandTheChild) {
    engine.prefs->SetInt("展示对话_修理装置", 1);
    Open(kKinds[1]);
    EXPECT_EQ(show().phase, Phase::Installing) << "the seen dialogue does not hold the showcase";
    Seconds(Length("修理装置安装") + 0.05);
    Press(Key::Enter);
    EXPECT_EQ(show().confirmations, 1) << "Enter confirms like the tap";
    EXPECT_EQ(show().phase, Phase::Completing);
    Press(Key::Escape);
    EXPECT_EQ(show().phase, Phase::Leaving) << "Escape goes to the garage";
    Seconds(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"House"}) << "once, though the complete wait was still pending";

    GameManager::Main().showDeviceAnim = static_cast<ShowDeviceAnimEnum>(9);
    engine.world.UnloadScene();
    loaded.clear();
    BuildSceneFromFile(engine.world, "ShowDeviceAnim");
    Seconds(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"House"});
}

}  // namespace
}  // namespace rumbler
