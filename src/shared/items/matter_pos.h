#pragma once

#include "platform/objects/component.h"

namespace rumbler {

// A hook on the vehicle where one item can hang. Its identity is its index among its siblings,
// which keys GameManager::setMatter (the collectible hung there in the garage).
class MatterPos : public Component {
  public:
    // An item hangs here.
    bool isSetMatter = false;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace rumbler
