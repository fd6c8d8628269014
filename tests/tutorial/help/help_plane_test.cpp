// The help overlay built from its template: every page event, the two-tap choice on the home
// page, pause and resume, the once-only tutorials, the pages' content and their spoken text.
#include "tutorial/help/help_plane.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/app/run_binary.h"
#include "platform/audio/audio_source.h"
#include "platform/objects/game_object.h"
#include "platform/scene/content_library.h"
#include "platform/scene/templates.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shared/ui/canvas_button.h"
#include "shared/ui/change_cn_or_en.h"
#include "vehicle/parts/parts_fixture.h"

namespace rumbler::test {
namespace {

// Puts the overlay in an engine of its own and records the events sent. The engine is declared
// first, so it is built before the recorder and destroyed after it. The root pointer is plain and
// owns nothing.
struct HelpRun {
    Engine engine;
    SentEvents sent;
    GameObject* root = nullptr;

    // An empty path gives in-memory prefs, so nothing carries over between tests. A real path lets
    // two runs one after the other share the same stored flags. Prefs and language are in place
    // before the template is built and its first frame runs.
    explicit HelpRun(const std::filesystem::path& prefsFile = {}, bool chinese = false) {
        engine.prefs = prefsFile.empty() ? Prefs::InMemory() : Prefs::Open(prefsFile);
        GameManager::ResetMainForTests();
        GameManager::Main().SetChinese(chinese);
        root = Templates::Instantiate("Prefab/Tutorial/HelpPlane");
        engine.RunFrame(1.0 / 60);
        // Drops whatever was sent during setup, so a test counts only the events it causes.
        sent.names.clear();
    }
    HelpPlane& help() const { return *root->GetComponent<HelpPlane>(); }
    bool Open() const { return root->Find("HelpTip")->activeSelf(); }
    // The one page shown, or "" when none or several are.
    std::string PageShown() const {
        std::string shown;
        int count = 0;
        // Hidden pages are children too, hence the activeSelf test. The comma keeps both the name
        // and the count under the if. Without the count, two active pages would pass as the last
        // one.
        for (const auto& page : root->Find("HelpTip/Tip")->transform().children())
            if (page->activeSelf()) shown = page->name, ++count;
        return count == 1 ? shown : "";
    }
    CanvasButton& Home(const std::string& key) const {
        return *root->ComponentAt<CanvasButton>("HelpTip/Tip/首页/" + key);
    }
    float ScaleOf(const std::string& key) const { return Home(key).transform().localScale().x; }
    // Runs the button's callback directly, with no pointer input and no frame needed.
    void Close() const { root->ComponentAt<CanvasButton>("HelpTip/close")->onClick(); }
    // Static because the event goes through the global manager, not through this object. A HelpRun
    // must be alive for an overlay to hear it.
    static void Send(const std::string& event) { EventSystemManager::Main().Send(event); }
};

TEST(HelpPlane, EveryRequestEventOpensItsPageAndPauses) {
    HelpRun run;
    // The home page's event does not follow the device pattern, so it is written out. The others
    // are built around the page name: 风帆装置 gives 开启风帆装置帮助.
    std::vector<std::pair<std::string, std::string>> requests = {{"开启帮助首页", "首页"}};
    for (const char* page : HelpPlane::kDevicePages) requests.push_back({std::string("开启") + page + "帮助", page});
    for (const auto& [event, page] : requests) {
        SCOPED_TRACE(event);
        // The overlay stays open between requests, so the record is cleared each time. Otherwise
        // the second request would count two pauses.
        run.sent.names.clear();
        HelpRun::Send(event);
        EXPECT_TRUE(run.Open());
        EXPECT_EQ(run.PageShown(), page);
        EXPECT_EQ(run.sent.Count("游戏暂停"), 1) << "a page request while open pauses again";
    }
    run.Close();
    EXPECT_FALSE(run.Open());
    // However many requests paused the game, a single close resumes it once.
    EXPECT_EQ(run.sent.Count("游戏继续"), 1);
}

TEST(HelpPlane, TheHomeButtonsChooseWithTheFirstTapAndOpenWithTheSecond) {
    HelpRun run;
    HelpRun::Send("开启帮助首页");
    run.Home("压力装置").onClick();
    EXPECT_FLOAT_EQ(run.ScaleOf("压力装置"), HelpPlane::kSelectedScale);
    EXPECT_EQ(run.help().voice().saying(), "帮助名_压力装置") << "the first tap says the device's name";
    // A tap on a different button moves the choice and does not count as the second tap, so the
    // home page is still showing afterwards.
    run.Home("风帆装置").onClick();
    EXPECT_FLOAT_EQ(run.ScaleOf("风帆装置"), HelpPlane::kSelectedScale);
    EXPECT_FLOAT_EQ(run.ScaleOf("压力装置"), 1) << "one button at a time is chosen";
    EXPECT_EQ(run.PageShown(), "首页");
    run.Home("风帆装置").onClick();
    EXPECT_EQ(run.PageShown(), "风帆装置");
    EXPECT_EQ(run.help().voice().saying(), "帮助_风帆装置");
    // Opening a page also drops the choice, so the next visit to the home page starts with no
    // button enlarged.
    for (const char* page : HelpPlane::kDevicePages) EXPECT_FLOAT_EQ(run.ScaleOf(page), 1) << page;
    EXPECT_TRUE(run.Home("风帆装置").closeScaleChange) << "a press must not animate the selection away";
    // The page's own home button goes back.
    run.root->ComponentAt<CanvasButton>("HelpTip/Tip/风帆装置/home")->onClick();
    EXPECT_EQ(run.PageShown(), "首页");
}

TEST(HelpPlane, ClosingResetsTheChoiceAndResumes) {
    HelpRun run;
    HelpRun::Send("开启帮助首页");
    run.Home("刹车装置").onClick();
    run.Close();
    EXPECT_FLOAT_EQ(run.ScaleOf("刹车装置"), 1);
    EXPECT_FALSE(run.Open());
    EXPECT_EQ(run.sent.Count("游戏继续"), 1);
    HelpRun::Send("开启帮助首页");
    // The key is only seen when a frame runs, unlike the close button's callback, which acts
    // within the call.
    run.engine.input.SetKey(Key::Escape, true);
    run.engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(run.Open()) << "Escape closes it too";
    // The record is not cleared in this test: one resume from the button plus one from Escape.
    EXPECT_EQ(run.sent.Count("游戏继续"), 2);
}

TEST(HelpPlane, AnUnknownPageOpensNothingAndDoesNotPause) {
    HelpRun run;
    // No page has this name. OpenPlane is called directly, so the lookup is tested without any
    // event.
    run.help().OpenPlane("喷气装置");
    EXPECT_FALSE(run.Open());
    EXPECT_EQ(run.sent.Count("游戏暂停"), 0);
}

// Each tutorial opens once per installation: the flag is on disk before the page shows, so
// quitting with the page open does not show it again.
TEST(HelpPlane, EachTutorialOpensOnceAcrossRuns) {
    auto dir = testing::FreshDir("help-runs");
    {
        HelpRun first(dir / "prefs.sqlite3");
        for (const char* page : HelpPlane::kDevicePages) {
            SCOPED_TRACE(page);
            first.sent.names.clear();
            HelpRun::Send(std::string("开启") + page + "教程");
            EXPECT_EQ(first.PageShown(), page);
            EXPECT_EQ(first.sent.Count("游戏暂停"), 1);
            // The page must be closed before the event is repeated, or the first showing would
            // still count as open.
            first.Close();
            HelpRun::Send(std::string("开启") + page + "教程");
            EXPECT_FALSE(first.Open()) << "the second occasion in the same run";
        }
        // A help request rather than a tutorial event, since the tutorials are used up by now. It
        // leaves a page open when the block ends.
        HelpRun::Send("开启压力装置帮助");
        EXPECT_EQ(first.engine.prefs->GetInt("帮助教程_压力装置"), 1);
    }  // quit with a page open
    HelpRun second(dir / "prefs.sqlite3");
    for (const char* page : HelpPlane::kDevicePages) HelpRun::Send(std::string("开启") + page + "教程");
    EXPECT_FALSE(second.Open());
    EXPECT_EQ(second.sent.Count("游戏暂停"), 0);
    // Also shows that the second overlay does hear events, so its silence above comes from the
    // stored flags.
    HelpRun::Send("开启压力装置帮助");
    EXPECT_TRUE(second.Open()) << "a request still opens a page whose tutorial was seen";
    std::filesystem::remove_all(dir);
}

// The page speaks over the game's pause, which holds every other sound.
TEST(HelpPlane, APageIsReadAloudOverThePauseAndFallsSilentOnClose) {
    HelpRun run;
    // Sound is paused before the page opens, so the voice has to start during a pause, not merely
    // survive one.
    AudioManager::Main().PauseAll();
    HelpRun::Send("开启灭火装置帮助");
    const AudioSource* voice = run.help().voice().channel();
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(voice->clip);
    // The folder is the English one because HelpRun defaults to chinese = false.
    EXPECT_EQ(voice->clip->name(), "Audio/英文/帮助_灭火装置");
    EXPECT_TRUE(voice->isPlaying());
    run.Close();
    EXPECT_FALSE(voice->isPlaying());
}

// Visits the parent before its children and includes inactive objects, so pages that are not
// showing are checked as well.
void ForEachObject(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (const auto& child : root.transform().children()) ForEachObject(*child, visit);
}

// Every page has its picture and two or three numbered steps, every wording both languages and
// every picture its art.
TEST(HelpPlane, EveryPageIsIllustratedAndWordedInBothLanguages) {
    HelpRun run;
    const std::filesystem::path art = ContentLibrary::Shared().assetsDir() / "art";
    ForEachObject(*run.root, [&](GameObject& o) {
        // An image with an empty sprite name needs no art file. Otherwise the name is a path under
        // art without its extension.
        if (auto* image = o.GetComponent<Image>(); image && !image->sprite.empty()) {
            EXPECT_TRUE(std::filesystem::exists(art / (image->sprite + ".svg"))) << o.Path() << ": " << image->sprite;
        }
        if (!o.GetComponent<ChangeCnOrEn>()) return;
        for (const char* variant : {"cn", "en"}) {
            const Text* text = o.ComponentAt<Text>(variant);
            // Inside the lambda a failed ASSERT leaves only this visit, so the walk goes on and
            // reports the other objects too.
            ASSERT_NE(text, nullptr) << o.Path() << "/" << variant;
            EXPECT_FALSE(text->text.empty()) << o.Path() << "/" << variant;
        }
    });
    // Ten pages are the home page and nine devices, and only the devices have a button, hence nine
    // below.
    EXPECT_EQ(run.help().helpPlanes.size(), 10u);
    EXPECT_EQ(run.help().btns.size(), 9u);
    for (const char* page : HelpPlane::kDevicePages) {
        SCOPED_TRACE(page);
        GameObject* picture = run.root->Find(std::string("HelpTip/Tip/") + page + "/图");
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(picture->transform().children().size(), 3u) << "the device, its button or tool, and Pim";
        size_t steps = run.root->Find(std::string("HelpTip/Tip/") + page + "/步骤")->transform().children().size();
        EXPECT_GE(steps, 2u);
        EXPECT_LE(steps, 3u);
        EXPECT_EQ(run.help().btns.count(page), 1u);
    }
}

}  // namespace
}  // namespace rumbler::test
