#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// The gear button: opens the scene's settings overlay. Sits beside a CanvasButton.
class SettingsButton : public Component {
  public:
    void Start() override;
};

}  // namespace rumbler
