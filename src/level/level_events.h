#pragma once

// Event names of the driving level: its flow, the HUD, the camera and the weather.
namespace rumbler::level_events {

// The level is won (the win panel shows).
inline constexpr const char* kGameWin = "GameWin";
// "终点设施_" + number shows that end station.
inline constexpr const char* kEndStationPrefix = "终点设施_";
// The driver should look for the repair package; the tutorial hands it over.
inline constexpr const char* kShowRepairTool = "提示修理工具位置";
inline constexpr const char* kRepairToolToHand = "新手教程_修理工具移动到玩家手中";

// Dialogues the level opens.
inline constexpr const char* kEnterGameDialogue = "展示对话_进入游戏";
inline constexpr const char* kReachedEndDialogue = "展示对话_到达终点";
inline constexpr const char* kLevelDoneDialogue = "展示对话_关卡完成";
inline constexpr const char* kPunishmentComingDialogue = "展示对话_即将惩罚";

// Help the level opens: the home page, and the tutorials of devices new in a level.
inline constexpr const char* kOpenHelpHome = "开启帮助首页";
inline constexpr const char* kTractionTutorial = "开启牵引装置教程";
inline constexpr const char* kGatherTutorial = "开启自动收集装置教程";
inline constexpr const char* kSailTutorial = "开启风帆装置教程";

// The weather: rain begins and ends, lightning strikes stop.
inline constexpr const char* kRainStart = "RainStart";
inline constexpr const char* kRainEnd = "RainEnd";
inline constexpr const char* kStopLightning = "StopLightning";

}  // namespace rumbler::level_events
