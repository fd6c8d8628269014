#pragma once
#include <functional>

#include "level/hud/touch_direction.h"

namespace rumbler {

// Which of the steering pad's directions the tutorial lets through.
enum class MoveMode {
    Left = 0,       // "左"
    Right = 1,      // "右"
    Up = 2,         // "上"
    Down = 3,       // "下"
    LeftRight = 4,  // "左右"
    UpDown = 5,     // "上下"
    Any = 6,        // "任意"
    None = 7,       // "无法"
};

// A direction filter: what passes comes out unchanged, the rest becomes None.
using GetTouchPos = std::function<TouchDirection(TouchDirection)>;

TouchDirection KeepLeftMove(TouchDirection d);
TouchDirection KeepRightMove(TouchDirection d);
TouchDirection KeepUpMove(TouchDirection d);
TouchDirection KeepDownMove(TouchDirection d);
TouchDirection KeepLeftRightMove(TouchDirection d);
TouchDirection KeepUpDownMove(TouchDirection d);
TouchDirection KeepMove(TouchDirection d);
TouchDirection StopMove(TouchDirection d);

// The filter of `mode`; an empty function for a value outside the enumeration.
GetTouchPos FilterOf(MoveMode mode);

}  // namespace rumbler
