/*
 * Fills the camera's view with one colour by drawing a single untextured quad.
 */
#include "platform/render/screen_tint.h"

#include "platform/render/draw_context.h"

namespace rumbler {

void ScreenTint::Draw(DrawContext& context) {
    if (color.a <= 0) return;
    const CameraView& v = context.view;
    // One percent larger than the view, so rounding at the edges cannot leave an uncovered line.
    Vec2 h = v.HalfExtents() * 1.01f;
    context.Quad(nullptr, {v.center - h, v.center + Vec2{h.x, -h.y}, v.center + h, v.center + Vec2{-h.x, h.y}}, {},
                 color, false);
}

void RegisterScreenTint() {
    RegisterComponent<ScreenTint>("ScreenTint", RendererFields<ScreenTint>({Field("color", &ScreenTint::color)}));
}

}  // namespace rumbler
