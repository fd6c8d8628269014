#include "tutorial/speech/read_aloud.h"

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/storage/prefs.h"

namespace rumbler::read_aloud {

bool IsOn() {
    int fallback = GameManager::Main().isChinese() ? 0 : 1;
    const Prefs* prefs = Engine::Current().prefs.get();
    return (prefs ? prefs->GetInt(kPreference, fallback) : fallback) == 1;
}

std::string DialogueClip(const std::string& dialogueKey, int lineNumber) {
    return dialogueKey + "_" + std::to_string(lineNumber);
}

std::string HelpPageClip(const std::string& pageKey) { return "帮助_" + pageKey; }

std::string DeviceNameClip(const std::string& pageKey) { return "帮助名_" + pageKey; }

std::string StoryClip(int lineNumber) { return "故事_" + std::to_string(lineNumber); }

}  // namespace rumbler::read_aloud
