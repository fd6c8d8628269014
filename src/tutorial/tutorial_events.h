#pragma once
#include "core/events/core_events.h"
#include "level/level_events.h"

// Event names of the dialogue bubble and the help overlay.
namespace rumbler::tutorial_events {

// "展示对话_" + dialogue key opens that dialogue; the same string is its seen-flag key.
inline constexpr const char* kDialoguePrefix = "展示对话_";
// Sent by a typing text in the scene when its line is fully typed.
inline constexpr const char* kTeachTalkEnd = "TeachTalkEnd";

// Opens the help overlay on its home page.
inline constexpr const char* kOpenHelpHome = level_events::kOpenHelpHome;
// "开启" + page key + "帮助" opens that page; "开启" + page key + "教程" opens it once per installation.
inline constexpr const char* kOpenPrefix = "开启";
inline constexpr const char* kHelpSuffix = "帮助";
inline constexpr const char* kTutorialSuffix = "教程";
// "帮助教程_" + page key: the tutorial of that page has been shown.
inline constexpr const char* kTutorialFlagPrefix = "帮助教程_";

inline constexpr const char* kPause = core_events::kPause;
inline constexpr const char* kResume = core_events::kResume;

}  // namespace rumbler::tutorial_events
