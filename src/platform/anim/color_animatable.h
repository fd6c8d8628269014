#pragma once
#include "platform/math/vec.h"

namespace rumbler {

// A component whose colour animations may drive (a sprite renderer, a UI image). Colour tracks
// find it on their object with GetComponent, so the animation code needs no renderer types.
class ColorAnimatable {
  public:
    virtual ~ColorAnimatable() = default;
    virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace rumbler
