#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Clips the object's children to its rect transform's screen box, for painting and for pointers.
class RectMask : public Component {};

// A RectMask whose own graphic can be hidden, leaving only the clipped children visible.
class Mask : public RectMask {
  public:
    bool showMaskGraphic = true;
};

}  // namespace rumbler
