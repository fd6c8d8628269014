/*
 * Maps controller buttons and axes to their text names and back, using two tables indexed by the
 * enum's integer value. Both look-ups by name share one template.
 */
#include "platform/input/pad.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace rumbler {

namespace {
constexpr const char* kButtonNames[] = {
    "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
// This checks only the number of names, so the table order must be kept the same as the enum order
// by hand.
static_assert(std::size(kButtonNames) == static_cast<size_t>(PadButton::Count));
constexpr const char* kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
static_assert(std::size(kAxisNames) == static_cast<size_t>(PadAxis::Count));

// "DPLeft" is lowered to "dpleft", found at index 10 and returned as PadButton::DpadLeft.
template <class E, size_t N>
E FromName(std::string_view name, const char* const (&names)[N]) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (size_t i = 0; i < N; ++i)
        if (lower == names[i]) return static_cast<E>(i);
    return E::Count;
}
}  // namespace

PadButton PadButtonFromName(std::string_view name) {
    return FromName<PadButton>(name, kButtonNames);
}
PadAxis PadAxisFromName(std::string_view name) {
    return FromName<PadAxis>(name, kAxisNames);
}
const char* PadButtonName(PadButton button) {
    // Count has no table entry; using it as an index would read past the end.
    return button == PadButton::Count ? "?" : kButtonNames[static_cast<size_t>(button)];
}
const char* PadAxisName(PadAxis axis) {
    return axis == PadAxis::Count ? "?" : kAxisNames[static_cast<size_t>(axis)];
}

}  // namespace rumbler
