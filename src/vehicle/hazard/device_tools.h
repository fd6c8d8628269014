#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class DisasterDevice;

// The working head of a hand tool: while it touches a device's damage zone ("设备灾害") it
// fights that device's fire and/or repairs it on every physics step.
class DeviceTools : public Component {
  public:
    static constexpr const char* kZoneName = "设备灾害";

    bool setFire = false;                // fights fire
    bool setHealth = false;              // repairs
    Ref<DisasterDevice> disasterDevice;  // the device whose zone the head touches, or none

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace rumbler
