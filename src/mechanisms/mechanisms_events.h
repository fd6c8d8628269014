#pragma once

// Event names of the mechanisms and the development editor.
namespace rumbler::mechanisms_events {

// Typed in the development command field: a fuel cube, or a shackle, appears at the driver.
inline constexpr const char* kSummonFuel = "召唤燃料";
inline constexpr const char* kSummonShackle = "召唤勾环";

}  // namespace rumbler::mechanisms_events
