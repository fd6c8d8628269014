#pragma once

#include "vehicle/parts/collider_in_car.h"

namespace rumbler {

// Colliders that are on while the driver is inside the vehicle and off while outside.
class OpenColliderInCar final : public ColliderInCar {
  public:
    OpenColliderInCar() : ColliderInCar(true) {}
};

}  // namespace rumbler
