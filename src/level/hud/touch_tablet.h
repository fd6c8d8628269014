#pragma once
#include "level/hud/touch_direction.h"
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class Canvas;
class Image;
class RectTransform;

// The on-screen steering pad: while a finger (or the mouse) holds it, the position on the pad
// becomes one of four directions and the arrow "方向指引" points at it.
class TouchTablet : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Ref<Canvas> canvas;
    Ref<RectTransform> mainRect;
    Ref<RectTransform> arrows;
    TouchDirection touchDirection = TouchDirection::None;
    Vec2 pos;
    bool isTouchIn = false;
    Ref<Image> mainImage;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    bool partsFound_ = false;

    void FindParts();
    void ShowArrow(bool show);
};

// Which of the four directions a pad-local position points to.
TouchDirection DirectionOf(Vec2 padLocal);

}  // namespace rumbler
