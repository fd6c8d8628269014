/*
 * Converts an element's rect transform into pixel boxes for painting, with default values when
 * there is no RectTransform.
 */
#include "platform/ui/graphic.h"

#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

UiPlacement Graphic::Placement() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    const UiMatrix& m = rt->localToScreen();
    UiRect r = rt->rect();
    Vec2 center = m.Apply(r.center()), axis = m.AxisScale();
    // Scaled but not rotated: a 100 by 40 rect at scale 2 gives 200 by 80 at any angle.
    Vec2 size{r.size.x * axis.x, r.size.y * axis.y};
    return {{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}, m.RotationDegrees()};
}

ScreenRect Graphic::ScreenBox() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->GetScreenRect() : ScreenRect{};
}

}  // namespace rumbler
