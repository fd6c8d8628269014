#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// The fire in the fuel machine's mouth: its picture shows only while the tank holds fuel, so an
// empty vehicle looks cold and a fed one glows.
class StoveFire : public Component {
  public:
    void Update() override;
};

}  // namespace rumbler
