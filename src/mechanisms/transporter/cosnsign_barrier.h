#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class ConsignCar;
class DeviceBtn;
class GameObject;
class GetTrigger;

// The transporter station: the vehicle drives onto a flat car, the driver raises the chains
// (which brings out the car's power button) and opens the lift door ahead, then starts the car.
// No lightning strikes while the vehicle stands in the station's area.
class CosnsignBarrier : public Component {
  public:
    static constexpr float kChainUpY = 10;  // the chains' local y when raised
    static constexpr double kChainSeconds = 2.5;
    static constexpr double kChainPause = 0.5;  // before the car's button comes out
    static constexpr float kDoorUpY = 3;        // the lift door's local y when open
    static constexpr double kDoorSeconds = 1.5;

    Ref<ConsignCar> consignCar;      // "托运车机关/托运车"
    Ref<DeviceBtn> openChainBtn;     // "托运车机关/升起铰链按钮"
    Ref<DeviceBtn> openDoorBtn;      // "托运车机关/升降门按钮"
    Ref<GameObject> chain1, chain2;  // "托运车机关/车链1", "托运车机关/车链2"
    Ref<GameObject> door;            // "托运车机关/升降门"
    Ref<GetTrigger> getTrigger;      // "托运车机关": the station's area
    bool openChain = false;          // the chains are up
    bool openDoor = false;           // the lift door is open

    void Start() override;
    // Needs the vehicle on the car; once.
    void OpenChain();
    void OpenDoor();
};

}  // namespace rumbler
