#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Marks the object that hears the game's sound. A 2D game has nothing to position, so it only
// keeps the rule of one listener: a second active one is reported.
class AudioListener : public Component {
  public:
    void OnEnable() override;
    // Active listeners in the running engine.
    static int activeCount();
};

}  // namespace rumbler
