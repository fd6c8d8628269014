#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasScaler;

// Fits the canvas to the screen's aspect: a screen wider than the reference resolution is
// matched by its height, any other by its width. Follows later size changes (rotation, resize).
class ScreenAudoChange : public Component {
  public:
    Ref<CanvasScaler> canvas;  // on the same object
    float screen = 0;          // reference width / height
    float rescreen = 0;        // screen width / height at the last adaptation
    Vec2 oldscreen;            // screen pixels at the last adaptation

    void Start() override;
    void Update() override;

  private:
    void Adapt();
};

}  // namespace rumbler
