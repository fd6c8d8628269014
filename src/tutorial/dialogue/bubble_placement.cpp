#include "tutorial/dialogue/bubble_placement.h"

#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {
namespace {

// At this scale the 260-unit bubble is about 177 tall; its middle 95 above the bottom leaves it
// below the win panel's play button (whose lowest edge, pulsing, comes down to 187 above the
// bottom), and the picture and bubble fit between the steering pad and the grab button.
constexpr float kBottomScale = 0.68f;
constexpr float kBottomCentreY = 95;
struct Part {
    const char* path;
    float x;  // the middle's distance from the screen's middle
};
constexpr Part kParts[] = {{"头像", -415}, {"talkTip", 41}};

}  // namespace

void PlaceBubbleAtTheBottom(GameObject& tip) {
    for (const Part& part : kParts) {
        GameObject* child = tip.Find(part.path);
        RectTransform* rect = child ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 0.f};
        rect->anchoredPosition = {part.x, kBottomCentreY};
        child->transform().SetLocalScale({kBottomScale, kBottomScale, 1});
    }
}

}  // namespace rumbler
