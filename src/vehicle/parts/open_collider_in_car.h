#pragma once

#include "platform/objects/component.h"
#include "vehicle/parts/collider_list.h"

namespace rumbler {

// Colliders that are on while the driver is inside the vehicle and off while outside.
class OpenColliderInCar : public Component {
public:
    // All colliders on this object, gathered on the first frame.
    ColliderList colliders;

    void Start() override;
};

}  // namespace rumbler
