#pragma once

#include "vehicle/parts/collider_in_car.h"

namespace rumbler {

// Colliders that are off while the driver is inside the vehicle and on while outside.
class CloseColliderInCar final : public ColliderInCar {
  public:
    CloseColliderInCar() : ColliderInCar(false) {}
};

}  // namespace rumbler
