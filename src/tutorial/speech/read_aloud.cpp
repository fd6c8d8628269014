/*
 * Builds the names of spoken clips by joining a key with a prefix or a line number, and passes on
 * the read-aloud setting; loading and playing are left to the caller.
 */
#include "tutorial/speech/read_aloud.h"

#include "core/settings/game_settings.h"

namespace rumbler::read_aloud {

bool IsOn() {
    return settings::ReadAloud();
}

std::string DialogueClip(const std::string& dialogueKey, int lineNumber) {
    return dialogueKey + "_" + std::to_string(lineNumber);
}

std::string HelpPageClip(const std::string& pageKey) {
    return "帮助_" + pageKey;
}

std::string DeviceNameClip(const std::string& pageKey) {
    return "帮助名_" + pageKey;
}

std::string StoryClip(int lineNumber) {
    return "故事_" + std::to_string(lineNumber);
}

}  // namespace rumbler::read_aloud
