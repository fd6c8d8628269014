#include "shared/ui/change_cn_or_en.h"

#include "core/state/game_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

void ChangeCnOrEn::Awake() {
    bool chinese = GameManager::Main().isChinese();
    gameObject().Find("cn")->SetActive(chinese);
    gameObject().Find("en")->SetActive(!chinese);
}

void RegisterChangeCnOrEn() {
    RegisterComponent<ChangeCnOrEn>("ChangeCnOrEn");
}

}  // namespace rumbler
