#include "tutorial/dialogue/bubble_placement.h"

#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {
namespace {

struct Part {
    const char* path;
    Vec2 at;  // the middle's place from the anchor
};
struct Placement {
    Vec2 anchor;
    float scale;
    Part parts[2];  // the speaker picture, then the bubble
};

// At this scale the 260-unit bubble is about 177 tall; its middle 95 above the bottom leaves it
// below the win panel's play button (whose lowest edge, pulsing, comes down to 187 above the
// bottom), and the picture and bubble fit between the steering pad and the grab button.
constexpr Placement kAtTheBottom{{0.5f, 0.f}, 0.68f, {{"头像", {-415, 95}}, {"talkTip", {41, 95}}}};
// At this scale the picture and the bubble (240 and 1100 wide, side by side) span 804 from 16 off
// the left edge, and stand 156 tall from 260 below the top: under the corner buttons and the
// gauges (down to 255), left of the vehicle (from 834) and above the driver's head (from 550).
constexpr Placement kAtTheTopLeft{{0.f, 1.f}, 0.6f, {{"头像", {88, -338}}, {"talkTip", {490, -338}}}};

void Place(GameObject& tip, const Placement& placement) {
    for (const Part& part : placement.parts) {
        GameObject* child = tip.Find(part.path);
        RectTransform* rect = child ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = placement.anchor;
        rect->anchoredPosition = part.at;
        child->transform().SetLocalScale({placement.scale, placement.scale, 1});
    }
}

}  // namespace

void PlaceBubbleAtTheBottom(GameObject& tip) {
    Place(tip, kAtTheBottom);
}

void PlaceBubbleAtTheTopLeft(GameObject& tip) {
    Place(tip, kAtTheTopLeft);
}

}  // namespace rumbler
