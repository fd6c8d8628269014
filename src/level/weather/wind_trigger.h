#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// A zone of wind: the vehicle's sail gets wind while the vehicle is inside.
class WindTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace rumbler
