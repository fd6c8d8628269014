#pragma once

namespace rumbler {

// The steering pad's output.
enum class TouchDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

}  // namespace rumbler
