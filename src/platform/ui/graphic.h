#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/render/screen_painter.h"

namespace rumbler {

class RectTransform;

// Where a graphic lands on the screen: its rectangle unrotated, centred on the element's centre,
// in pixels, and the rotation about that centre (degrees counter-clockwise).
struct UiPlacement {
    ScreenRect rect;
    float degrees = 0;
};

// Something visible on the canvas, filling its object's rect transform. The canvas paints every
// graphic in hierarchy order; the ray caster hits those with raycastTarget.
class Graphic : public Component {
  public:
    Color color = Color::White();
    // Whether pointers hit this graphic (even when fully transparent).
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Paints with the colour's alpha multiplied by `alpha` (the canvas groups above).
    virtual void Paint(ScreenPainter& painter, float alpha) const = 0;

  protected:
    Color Tint(float alpha) const { return {color.r, color.g, color.b, color.a * alpha}; }
    UiPlacement Placement() const;
    // The screen box of the element's rect (for painter calls that cannot rotate).
    ScreenRect ScreenBox() const;
};

}  // namespace rumbler
