#pragma once
#include <string_view>

namespace rumbler {

// A game controller's buttons and axes, named as SDL's controller mappings name them
// ("a", "dpleft", "leftx", …), so scripts and the window speak the same words.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Case-insensitive; Count when unknown.
PadButton PadButtonFromName(std::string_view name);
PadAxis PadAxisFromName(std::string_view name);
const char* PadButtonName(PadButton button);
const char* PadAxisName(PadAxis axis);

// A stick deflection smaller than this (of 1) is the stick resting, not input.
constexpr float kPadStickDeadZone = 12000.f / 32767.f;

}  // namespace rumbler
