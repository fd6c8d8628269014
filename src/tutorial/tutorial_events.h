#pragma once

// Event names of the dialogue bubble and the help overlay.
namespace rumbler::tutorial_events {

// "展示对话_" + dialogue key opens that dialogue; the same string is its seen-flag key.
inline constexpr const char* kDialoguePrefix = "展示对话_";
// Sent by a typing text in the scene when its line is fully typed.
inline constexpr const char* kTeachTalkEnd = "TeachTalkEnd";
// "开启" + page key + "帮助" opens that page; "开启" + page key + "教程" opens it once per installation.
inline constexpr const char* kOpenPrefix = "开启";
inline constexpr const char* kHelpSuffix = "帮助";
inline constexpr const char* kTutorialSuffix = "教程";
// "帮助教程_" + page key: the tutorial of that page has been shown.
inline constexpr const char* kTutorialFlagPrefix = "帮助教程_";

// The device tutorial of the first driving lesson opens the fuel device's help.
inline constexpr const char* kFuelHelp = "开启燃料装置帮助";

// The first garage visit: the guide moves to its next bubble, a collectible has been hung on the
// vehicle, and Pim is cheered on.
inline constexpr const char* kChangeNextTalk = "StartTeachChangeNextTalk";
inline constexpr const char* kHungCollectible = "挂上了收集品";
inline constexpr const char* kCheerDialogue = "展示对话_加油皮姆";

}  // namespace rumbler::tutorial_events
