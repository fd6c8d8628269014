#pragma once

// Event names the core sends or that every layer above it shares.
namespace rumbler::core_events {

// The game is paused (pause menu, help overlay) and resumed.
inline constexpr const char* kPause = "游戏暂停";
inline constexpr const char* kResume = "游戏继续";
// A collectible was picked up in a level.
inline constexpr const char* kGetCollectible = "GetCollectible";

}  // namespace rumbler::core_events
