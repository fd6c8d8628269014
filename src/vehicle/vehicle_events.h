#pragma once

// Event names the vehicle sends or listens to.
namespace rumbler::vehicle_events {

// The shell of the vehicle opens (the driver is outside) and closes (the driver is inside).
inline constexpr const char* kSetShellOpen = "SetShellOpen";
inline constexpr const char* kSetShellClose = "SetShellClose";

// The driver on the ladders: got on an inner or the outside ladder, left one at its top or foot.
inline constexpr const char* kPlayerInTheLadder = "PlayerInTheLadder";
inline constexpr const char* kPlayerInOutSideLadder = "PlayerInOutSideLadder";
inline constexpr const char* kPlayerUpOutTheLadder = "PlayerUpOutTheLadder";
inline constexpr const char* kPlayerDownOutTheLadder = "PlayerDownOutTheLadder";
// Every ladder of the vehicle folds away, and comes back (the transporter carries the vehicle).
inline constexpr const char* kCloseAllCarLadder = "CloseAllCarLadder";
inline constexpr const char* kOpenAllCarLadder = "OpenAllCarLadder";
// The camera goes back to its driving size.
inline constexpr const char* kResetCameraSize = "ResetCameraSize";

// A lightning strike.
inline constexpr const char* kLightning = "Lightning";

// The run ends: lost (kGameOver), or lost while the punishment shows (kIsDead); and goes on.
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kIsDead = "isDead";
inline constexpr const char* kRevive = "Revive";
inline constexpr const char* kPlayerReturnTheCar = "PlayerReturnTheCar";
// The punishment starts and ends.
inline constexpr const char* kStartPunishment = "开启惩罚";
inline constexpr const char* kEndPunishment = "结束惩罚";

// The tank: empty, refilled; the power device starts.
inline constexpr const char* kFuelEmpty = "燃料耗尽";
inline constexpr const char* kFuelAdded = "添加燃料";
inline constexpr const char* kPowerStarted = "动力装置启动";

// Dialogues and device tutorials the vehicle opens.
inline constexpr const char* kLowFuelDialogue = "展示对话_燃料不足";
inline constexpr const char* kHitDialogue = "展示对话_受到撞击";
inline constexpr const char* kPressureTutorial = "开启压力装置教程";
inline constexpr const char* kRepairTutorial = "开启维修装置教程";
inline constexpr const char* kFireTutorial = "开启灭火装置教程";

// Typed in the development command field: a device's name and one of these sets it on fire or
// breaks it.
inline constexpr const char* kOnFireSuffix = "起火";
inline constexpr const char* kBrokenSuffix = "损坏";

}  // namespace rumbler::vehicle_events
