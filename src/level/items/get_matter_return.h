#pragma once

#include "platform/objects/component.h"

namespace rumbler {

// A zone where items that fell out of reach come back: every physics step an item overlaps it
// while the driver's hand is empty, the item is moved to the driver.
class GetMatterReturn : public Component {
  public:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace rumbler
