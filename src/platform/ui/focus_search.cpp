/*
 * Chooses buttons by comparing box centres alone, so a box's size matters only through where its
 * centre falls. Both searches scan the whole list and keep the first of equal candidates, which
 * makes the order of `boxes` the tie-break.
 */
#include "platform/ui/focus_search.h"

#include <cmath>
#include <limits>

namespace rumbler {

namespace {

Vec2 Forward(FocusDirection d) {
    switch (d) {
        case FocusDirection::Left:
            return {-1, 0};
        case FocusDirection::Right:
            return {1, 0};
        case FocusDirection::Up:
            return {0, 1};
        case FocusDirection::Down:
            return {0, -1};
    }
    return {};
}

constexpr float kSidewaysWeight = 3;

}  // namespace

Vec2 CenterOf(const ScreenRect& box) {
    return {box.x + box.width / 2, box.y + box.height / 2};
}

int FocusStep(const std::vector<ScreenRect>& boxes, int from, FocusDirection direction) {
    // Out of range covers an empty list too, where no index is valid.
    if (from < 0 || from >= static_cast<int>(boxes.size())) return -1;
    const Vec2 origin = CenterOf(boxes[static_cast<size_t>(from)]);
    const Vec2 forward = Forward(direction);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Vec2 offset = CenterOf(boxes[i]) - origin;
        const float ahead = offset.x * forward.x + offset.y * forward.y;
        // The half pixel drops boxes level with the start, which rounding could otherwise put
        // barely ahead.
        if (ahead <= 0.5f) continue;
        const float sideways = std::fabs(offset.x * forward.y - offset.y * forward.x);
        // Moving Right from (0, 0), a box centred at (100, 0) scores 100, while a nearer one at
        // (60, 30) scores 60 + 3 * 30 = 150 and loses.
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int NearestFocus(const std::vector<ScreenRect>& boxes, Vec2 point) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const float d = (CenterOf(boxes[i]) - point).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace rumbler
