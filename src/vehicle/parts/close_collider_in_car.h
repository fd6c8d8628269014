#pragma once

#include "platform/objects/component.h"
#include "vehicle/parts/collider_list.h"

namespace rumbler {

// Colliders that are off while the driver is inside the vehicle and on while outside.
class CloseColliderInCar : public Component {
public:
    // All colliders on this object, gathered on the first frame.
    ColliderList colliders;

    void Start() override;
};

}  // namespace rumbler
