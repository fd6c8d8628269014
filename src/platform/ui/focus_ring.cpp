#include "platform/ui/focus_ring.h"

#include <cmath>

namespace rumbler {

namespace {

constexpr float kGap = 8;         // pixels between the button and the frame
constexpr float kThickness = 14;  // of the yellow band
constexpr float kEdge = 4;        // of the dark edge on each side of the band
constexpr float kPulse = 5;       // pixels the frame breathes out and in
constexpr double kPulseHz = 1.2;

void Frame(ScreenPainter& painter, const ScreenRect& outer, float thickness, Color color) {
    const float t = thickness;
    painter.FillRect({outer.x, outer.y, outer.width, t}, color);
    painter.FillRect({outer.x, outer.y + outer.height - t, outer.width, t}, color);
    painter.FillRect({outer.x, outer.y + t, t, outer.height - 2 * t}, color);
    painter.FillRect({outer.x + outer.width - t, outer.y + t, t, outer.height - 2 * t}, color);
}

ScreenRect Grow(const ScreenRect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

}  // namespace

void PaintFocusRing(ScreenPainter& painter, const ScreenRect& box, double seconds) {
    constexpr double kTwoPi = 6.283185307179586;
    const float breathe = kPulse * static_cast<float>(0.5 + 0.5 * std::sin(seconds * kPulseHz * kTwoPi));
    const ScreenRect band = Grow(box, kGap + kThickness + breathe);
    Frame(painter, Grow(band, kEdge), kThickness + 2 * kEdge, {0.12f, 0.1f, 0.3f, 0.9f});
    Frame(painter, band, kThickness, {1.f, 0.86f, 0.1f, 1.f});
}

}  // namespace rumbler
