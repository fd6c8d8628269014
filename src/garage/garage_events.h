#pragma once

// Event names of the garage and its map.
namespace rumbler::garage_events {

// A level was chosen on the map: every node's driver head stops bobbing.
inline constexpr const char* kCloseHeadAnim = "CloseHeadAnim";

}  // namespace rumbler::garage_events
