#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/ui/focusable.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

// The push button of every screen: shrinks to 0.9 of its rest size while pressed, plays the
// click sound on a click (release over the pressed button) and calls two replaceable actions.
// The keyboard and the game controller can focus and press it too.
class CanvasButton : public Component,
                     public IFocusable,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
  public:
    bool closeScaleChange = false;  // scene field: keep the scale still
    std::function<void()> onHandDown = [] {};
    std::function<void()> onClick = [] {};
    Vec3 startScale{0, 0, 0};  // rest size, captured on the first frame

    void Start() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

  private:
    bool restCaptured_ = false;

    void CaptureRestScale();
    void ScaleTo(Vec3 scale);
};

}  // namespace rumbler
