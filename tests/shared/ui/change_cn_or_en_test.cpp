/*
 * Checks that a title object shows its "cn" or "en" child according to the game's language, both
 * when the component is added and when the language changes later. A later change goes through
 * settings::SetChinese, which stores the choice and reaches the components through the
 * LanguageSwitch listeners. GameManager's main instance outlives a single test, so it is reset
 * before and after use.
 */
#include "shared/ui/change_cn_or_en.h"

#include <gtest/gtest.h>

#include "core/settings/game_settings.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/app/language_switch.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"

namespace rumbler {
namespace {

TEST(ChangeCnOrEn, ShowsTheChildOfTheGameLanguageOnly) {
    for (bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        Engine engine;
        GameManager::ResetMainForTests();
        GameManager::Main().SetChinese(chinese);
        GameObject& title = GameObject::Create("title");
        GameObject& cn = GameObject::Create("cn", &title);
        GameObject& en = GameObject::Create("en", &title);
        // Both children start in the wrong state, so the test passes only if the component
        // switches one on and the other off.
        cn.SetActive(!chinese);
        en.SetActive(chinese);
        title.AddComponent<ChangeCnOrEn>();
        // No frame has run yet: the right child must already show as soon as the component is
        // added.
        EXPECT_EQ(cn.activeSelf(), chinese);
        EXPECT_EQ(en.activeSelf(), !chinese);
    }
    GameManager::ResetMainForTests();
}

// A language chosen while the scene runs reaches every "cn"/"en" pair at once; a pair destroyed
// before the switch is left out, and its listener with it.
TEST(ChangeCnOrEn, FollowsALanguageChosenWhileTheSceneRuns) {
    Options options;
    options.lang = "en";
    Engine engine(options);
    engine.prefs = Prefs::InMemory();
    GameManager::ResetMainForTests();
    auto pair = [](const char* name) -> GameObject& {
        GameObject& title = GameObject::Create(name);
        GameObject::Create("cn", &title);
        GameObject::Create("en", &title);
        title.AddComponent<ChangeCnOrEn>();
        return title;
    };
    GameObject& kept = pair("kept");
    GameObject& gone = pair("gone");
    EXPECT_FALSE(kept.Find("cn")->activeSelf());
    Destroy(&gone);
    // Carries out the destruction before the switch, so the language change meets one remaining
    // pair.
    engine.world.FlushDestroyed();
    settings::SetChinese(true);
    EXPECT_TRUE(kept.Find("cn")->activeSelf());
    EXPECT_FALSE(kept.Find("en")->activeSelf());
    // Two pairs were listening; the one left shows that the destroyed pair took its listener away.
    EXPECT_EQ(engine.System<LanguageSwitch>().listenerCount(), 1u);
    EXPECT_EQ(engine.prefs->GetString(settings::kLanguage), "zh");
    settings::SetChinese(false);
    EXPECT_TRUE(kept.Find("en")->activeSelf());
    GameManager::ResetMainForTests();
}

}  // namespace
}  // namespace rumbler
