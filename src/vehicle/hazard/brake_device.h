#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Animator;
class CarController;
class DeviceBtn;

// "刹车装置": a button that brakes the vehicle until something releases the brake.
class BrakeDevice : public Component {
  public:
    Ref<CarController> carController;
    Ref<Animator> anim;       // the device's animator, triggers "open" and "close"
    Ref<DeviceBtn> brakeBtn;  // "输入/刹车按钮"
    bool isOpen = false;      // the brake is applied
    bool isInit = false;

    void Init(CarController* owner);
    void Brake();
    void BrakeBack();
};

}  // namespace rumbler
