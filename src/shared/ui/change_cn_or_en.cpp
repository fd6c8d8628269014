#include "shared/ui/change_cn_or_en.h"

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/app/language_switch.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kChineseChild = "cn";
constexpr const char* kEnglishChild = "en";
}  // namespace

void ChangeCnOrEn::Awake() {
    Show();
    Engine::Current().System<LanguageSwitch>().Listen(*this, [this] { Show(); });
}

void ChangeCnOrEn::Show() {
    bool chinese = GameManager::Main().isChinese();
    gameObject().Find(kChineseChild)->SetActive(chinese);
    gameObject().Find(kEnglishChild)->SetActive(!chinese);
}

void RegisterChangeCnOrEn() {
    RegisterComponent<ChangeCnOrEn>("ChangeCnOrEn", {}, {Required(kChineseChild), Required(kEnglishChild)});
}

}  // namespace rumbler
