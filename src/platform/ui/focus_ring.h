#pragma once
#include "platform/render/screen_painter.h"

namespace rumbler {

// The keyboard and controller focus as a child sees it: a thick, gently pulsing yellow frame
// with a dark edge around `box`, that reads on light and dark screens alike.
void PaintFocusRing(ScreenPainter& painter, const ScreenRect& box, double seconds);

}  // namespace rumbler
