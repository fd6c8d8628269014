#include "shared/ui/change_cn_or_en.h"

#include <gtest/gtest.h>

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"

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
        cn.SetActive(!chinese);
        en.SetActive(chinese);
        title.AddComponent<ChangeCnOrEn>();
        EXPECT_EQ(cn.activeSelf(), chinese);
        EXPECT_EQ(en.activeSelf(), !chinese);
    }
    GameManager::ResetMainForTests();
}

}  // namespace
}  // namespace rumbler
