/*
 * Turns a pointer position over the element's rect into a value from 0 to 1 and shows it through
 * the anchors of two optional children. Press and drag events share one path, through
 * SetFromScreen and SetValue to Show.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on beyond an end does not notify again.
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    Show();
}

void Slider::Start() {
    Show();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    SetFromScreen(e.position);
}
void Slider::OnBeginDrag(const PointerEvent& e) {
    SetFromScreen(e.position);
}
void Slider::OnDrag(const PointerEvent& e) {
    SetFromScreen(e.position);
}

void Slider::SetFromScreen(Vec2 pixel) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const UiRect own = rect->rect();
    // A rect without width would make the division below meaningless.
    if (own.size.x <= 0) return;
    // With a rect from -100 and a width of 200, local x 50 gives 0.75.
    SetValue((rect->ScreenToLocal(pixel).x - own.min.x) / own.size.x);
}

void Slider::Show() {
    if (GameObject* fill = gameObject().Find(kFill))
        if (auto* r = fill->GetComponent<RectTransform>()) r->anchorMax.x = value_;
    if (GameObject* handle = gameObject().Find(kHandle))
        if (auto* r = handle->GetComponent<RectTransform>()) r->anchorMin.x = r->anchorMax.x = value_;
}

void RegisterSlider() {
    RegisterComponent<Slider>("Slider", {}, {Optional(Slider::kFill), Optional(Slider::kHandle)});
}

}  // namespace rumbler
