#pragma once
#include <string>

#include "platform/ui/graphic.h"

namespace rumbler {

enum class ImageType { Simple, Filled };
// Filled images show a part of themselves, as gauges do.
enum class FillMethod { Horizontal, Vertical };

// A sprite (by art name) stretched over the element's rect and tinted by the colour. Without a
// sprite, or while no sprite lookup is installed, a plain rectangle of the colour.
class Image : public Graphic {
  public:
    std::string sprite;  // art name
    // Shrinks the drawn sprite to its own aspect, centred in the rect.
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1 of the rect shown when Filled
    // 0: the shown part grows from the left (horizontal) or bottom (vertical); 1: from the right or top.
    int fillOrigin = 0;

    void Paint(ScreenPainter& painter, float alpha) const override;

  private:
    UiPlacement FittedPlacement(const Sprite* art) const;
    ScreenRect FilledBox(const ScreenRect& box) const;
};

}  // namespace rumbler
