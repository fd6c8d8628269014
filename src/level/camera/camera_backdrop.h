#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Keeps its object's sprite (a sky picture on a child of the camera) just covering the main
// camera's view at every zoom. Shown at the size of the screen, it is rasterised at that size,
// never at the size of a picture scaled up to cover the widest zoom.
class CameraBackdrop : public Component {
  public:
    // Share of the view's height and width covered; a little over 1 hides the edges.
    float cover = 1.05f;
    void LateUpdate() override;
};

}  // namespace rumbler
