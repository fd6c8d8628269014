#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/screen_painter.h"

namespace rumbler {

enum class FocusDirection { Left, Right, Up, Down };

// Spatial navigation between on-screen buttons: the index of the box reached from
// `boxes[from]` by moving in `direction` (screen pixels, y up), or -1 when none lies that way.
// Boxes whose centre lies ahead are scored by distance, with a sideways offset counted
// three times, so the button straight ahead wins over a nearer one off to the side.
int FocusStep(const std::vector<ScreenRect>& boxes, int from, FocusDirection direction);

// The index of the box whose centre is nearest `point`, or -1 for none.
int NearestFocus(const std::vector<ScreenRect>& boxes, Vec2 point);

Vec2 CenterOf(const ScreenRect& box);

}  // namespace rumbler
