#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class RectTransform;

// Elastic is handled as Clamped: content stops at the limits without springing back.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Moves a content rect inside a viewport with the pointer. Released content keeps gliding
// (inertia) and slows down; with limits, content never leaves a gap at the viewport's edges
// (content smaller than the viewport rests at its left and top).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rect
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    // The fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    Vec2 velocity;  // content-parent units per second

    bool dragging() const { return dragging_; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void LateUpdate() override;

  private:
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_, previous_;

    RectTransform* Viewport() const;
    // A screen point in the space of the content's parent.
    Vec2 ContentParentPoint(Vec2 pixel) const;
    // Moves the content to `anchored`, limited to the allowed axes and the limits.
    void MoveContent(Vec2 anchored);
    // How far the content must move to sit within its limits (content-parent units).
    Vec2 LimitCorrection() const;
};

}  // namespace rumbler
