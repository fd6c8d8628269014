#pragma once
#include <functional>

#include "platform/objects/component.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class RectTransform;

// A horizontal slider: a press or a drag on the element's rect sets the value from where the
// pointer is, left edge 0, right edge 1. The optional child "Fill" spans from the left edge to
// the value and the optional child "Handle" sits at it (both by their anchors).
class Slider : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
  public:
    static constexpr const char* kFill = "Fill";
    static constexpr const char* kHandle = "Handle";

    // 0..1; set through SetValue so the fill, the handle and the listener follow.
    float value() const { return value_; }
    // Clamps to 0..1; tells onValueChanged when the value changed.
    void SetValue(float value);
    // Shows the value without telling anyone (when the value comes from elsewhere).
    void SetValueWithoutNotify(float value);

    std::function<void(float value)> onValueChanged = [](float) {};

    void Start() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

  private:
    float value_ = 1;
    void SetFromScreen(Vec2 pixel);
    void Show();
};

}  // namespace rumbler
