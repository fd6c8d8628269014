#pragma once

#include "platform/objects/component.h"

namespace rumbler {

class ItemCarrier;

// What the driver can carry: fuel cubes, collectibles, the repair package, the traction hook.
// A component, so the driver holds it through a Ref<IPlayerTake> that never dangles.
class IPlayerTake : public Component {
  public:
    // The driver takes the thing into the hand.
    virtual void TakeIn(ItemCarrier& player) = 0;
    // The driver puts it down.
    virtual void TakeOut(ItemCarrier& player) = 0;
};

}  // namespace rumbler
