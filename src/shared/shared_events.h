#pragma once

// Event names of the carried items and of the driver's place, shared by the layers above.
namespace rumbler::shared_events {

// The driver has got into the vehicle, or out of it.
inline constexpr const char* kPlayerInTheCar = "PlayerInTheCar";
inline constexpr const char* kPlayerOutTheCar = "PlayerOutTheCar";
// The driver has picked an item up, or put one down (sent a moment later).
inline constexpr const char* kPlayerTookItem = "玩家拿起物品";
inline constexpr const char* kPlayerDroppedItem = "玩家丢弃物品";

}  // namespace rumbler::shared_events
