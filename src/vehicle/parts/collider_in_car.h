#pragma once

#include "platform/objects/component.h"
#include "vehicle/parts/collider_list.h"

namespace rumbler {

// Colliders switched by where the driver is: CloseColliderInCar's are off while the driver is
// inside the vehicle and on while outside, OpenColliderInCar's the other way round.
class ColliderInCar : public Component {
  public:
    // All colliders on this object, gathered on the first frame.
    ColliderList colliders;

    void Start() override;

  protected:
    explicit ColliderInCar(bool onWhileInside) : onWhileInside_(onWhileInside) {}

  private:
    bool onWhileInside_;
};

}  // namespace rumbler
