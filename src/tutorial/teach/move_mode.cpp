/*
 * Supplies the direction filters for the tutorial's move modes. Only does the comparing for the
 * one-way and two-way filters, while KeepMove and StopMove pass everything and nothing. FilterOf
 * turns a mode into one of these functions, which the caller can store and apply to each direction
 * it reads.
 */
#include "tutorial/teach/move_mode.h"

namespace rumbler {

namespace {
// With Left and Right allowed, Left comes out as Left and Up as None. Leaving out `b` allows no
// further direction, because a None that matches it is still returned as None.
TouchDirection Only(TouchDirection d, TouchDirection a, TouchDirection b = TouchDirection::None) {
    return d == a || d == b ? d : TouchDirection::None;
}
}  // namespace

TouchDirection KeepLeftMove(TouchDirection d) {
    return Only(d, TouchDirection::Left);
}
TouchDirection KeepRightMove(TouchDirection d) {
    return Only(d, TouchDirection::Right);
}
TouchDirection KeepUpMove(TouchDirection d) {
    return Only(d, TouchDirection::Up);
}
TouchDirection KeepDownMove(TouchDirection d) {
    return Only(d, TouchDirection::Down);
}
TouchDirection KeepLeftRightMove(TouchDirection d) {
    return Only(d, TouchDirection::Left, TouchDirection::Right);
}
TouchDirection KeepUpDownMove(TouchDirection d) {
    return Only(d, TouchDirection::Up, TouchDirection::Down);
}
TouchDirection KeepMove(TouchDirection d) {
    return d;
}
TouchDirection StopMove(TouchDirection) {
    return TouchDirection::None;
}

GetTouchPos FilterOf(MoveMode mode) {
    switch (mode) {
        case MoveMode::Left:
            return KeepLeftMove;
        case MoveMode::Right:
            return KeepRightMove;
        case MoveMode::Up:
            return KeepUpMove;
        case MoveMode::Down:
            return KeepDownMove;
        case MoveMode::LeftRight:
            return KeepLeftRightMove;
        case MoveMode::UpDown:
            return KeepUpDownMove;
        case MoveMode::Any:
            return KeepMove;
        case MoveMode::None:
            return StopMove;
    }
    // Reached only by a number cast to MoveMode that matches no case; ChangePlayerMoveMode tests
    // for this empty function.
    return {};
}

}  // namespace rumbler
