#pragma once
#include <cstdint>

#include "platform/objects/component.h"

namespace rumbler {

// A collectible in a level. A loose one is present in one start out of kPresenceOdds; at the win
// it counts when it lies in the vehicle's storage room or collection box, or hangs on a hook.
class GetCollectible : public Component {
  public:
    // A loose collectible stays in the level when a draw from 0 to kPresenceOdds − 1 gives 0.
    static constexpr int kPresenceOdds = 10;

    // The collectible number counted in GameManager::getMatters.
    int32_t index = 0;

    void Start() override;

  private:
    void Count();
};

}  // namespace rumbler
