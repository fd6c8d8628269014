#pragma once
#include <string>
#include <vector>

#include "platform/render/art_library.h"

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
    // The art this image is about to paint, at the sizes its painting loads: as authored (the
    // sprite lookup's) and at its size on screen when larger. Asks again only when those change.
    void WantArt(std::vector<ArtLibrary::Request>& out) const;

  private:
    UiPlacement FittedPlacement(const Sprite* art) const;
    ScreenRect FilledBox(const ScreenRect& box) const;
    mutable std::string wantedSprite_;
    mutable float wantedScale_ = 0;
};

}  // namespace rumbler
