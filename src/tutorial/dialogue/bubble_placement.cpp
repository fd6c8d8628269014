#include "tutorial/dialogue/bubble_placement.h"

#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {
namespace {

// At this scale the 260-unit bubble is about 177 tall; its middle 95 above the bottom leaves it
// below the play button (whose lowest edge, pulsing, comes down to 187 above the bottom).
constexpr float kBottomScale = 0.68f;
constexpr float kBottomCentreY = 95;

}  // namespace

void PlaceBubbleAtTheBottom(GameObject& tip) {
    for (const char* part : {"头像", "talkTip"}) {
        GameObject* child = tip.Find(part);
        RectTransform* rect = child ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 0.f};
        // Scaling each part's x keeps the picture beside its bubble.
        rect->anchoredPosition = {rect->anchoredPosition.x * kBottomScale, kBottomCentreY};
        child->transform().SetLocalScale({kBottomScale, kBottomScale, 1});
    }
}

}  // namespace rumbler
