/*
 * Defines two event name constants that hold the same text.
 */
#pragma once
namespace rumbler::core_events {
inline constexpr const char* kStart = "Start";
inline constexpr const char* kBegin = "Start";
}  // namespace rumbler::core_events
