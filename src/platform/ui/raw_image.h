#pragma once
#include <memory>

#include "platform/ui/graphic.h"

namespace rumbler {

// A texture (a painted shell, a captured frame) shown over the element's rect; a plain rectangle
// of the colour while it has none.
class RawImage : public Graphic {
  public:
    std::shared_ptr<const Texture> texture;
    ScreenRect uvRect{0, 0, 1, 1};  // the part of the texture shown, in 0..1

    void Paint(ScreenPainter& painter, float alpha) const override;
};

}  // namespace rumbler
