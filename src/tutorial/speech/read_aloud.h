#pragma once
#include <string>

#include "core/settings/game_settings.h"

namespace rumbler::read_aloud {

// Preference: 1 speaks every dialogue line and help page, 0 keeps them silent (see
// settings::ReadAloud for its default).
inline constexpr const char* kPreference = settings::kReadAloud;

bool IsOn();

// Spoken clips are Dub sounds (looked up in the language's voice folder):
// line n (from 1) of a dialogue is "<key>_<n>", a help page "帮助_<page key>", the name of a
// device on the help home page "帮助名_<page key>", line n (from 1) of the opening story
// "故事_<n>".
std::string DialogueClip(const std::string& dialogueKey, int lineNumber);
std::string HelpPageClip(const std::string& pageKey);
std::string DeviceNameClip(const std::string& pageKey);
std::string StoryClip(int lineNumber);

}  // namespace rumbler::read_aloud
