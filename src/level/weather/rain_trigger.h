#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// A zone of rain: the vehicle entering starts it ("RainStart"), leaving ends it ("RainEnd").
class RainTrigger : public Component {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace rumbler
