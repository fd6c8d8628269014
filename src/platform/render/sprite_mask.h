#pragma once
#include <string>

#include "platform/objects/component.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"

namespace rumbler {

// Clips the sprite renderers marked VisibleInsideMask to its sprite's rectangle in the world
// (rotation and scale included; the sprite's transparent parts do not clip). With several
// masks in view, a masked sprite shows inside each of them.
class SpriteMask : public Component {
  public:
    std::string sprite;  // art name; its rectangle is the mask's shape

    WorldQuad WorldShape();

  private:
    Sprite loaded_;
    std::string loadedName_;
};

}  // namespace rumbler
