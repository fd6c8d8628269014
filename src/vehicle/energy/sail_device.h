#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "vehicle/energy/car_device.h"

namespace rumbler {

class Animator;
class CarController;
class Collider;
class DeviceBtn;
class GetTrigger;

// The sail: opened and closed by its button, driving the vehicle in wind, and damaged when
// something solid touches it while it is open.
class SailDevice : public CarDevice {
  public:
    Ref<Animator> anim;          // own animator, triggers "open" and "close"
    Ref<GetTrigger> getTrigger;  // the damage zone, child "风帆受损碰撞区"
    Ref<DeviceBtn> btn;          // child "风帆按钮"
    bool isOpen = false;

    void ChangeSail();
    void SetSailOpen();
    void SetSailClose();
    // The damage zone's contact handler, every physics step of a contact.
    void SailBeHit(Collider& other);

  private:
    void FindParts() override;
};

}  // namespace rumbler
