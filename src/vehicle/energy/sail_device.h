#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Animator;
class CarController;
class Collider;
class DeviceBtn;
class GetTrigger;

// The sail: opened and closed by its button, driving the vehicle in wind, and damaged when
// something solid touches it while it is open.
class SailDevice : public Component {
public:
    Ref<CarController> carController;
    Ref<Animator> anim;          // own animator, triggers "open" and "close"
    Ref<GetTrigger> getTrigger;  // the damage zone, child "风帆受损碰撞区"
    Ref<DeviceBtn> btn;          // child "风帆按钮"
    bool isOpen = false;

    void Init(CarController* owner);
    void Init(CarController& owner) { Init(&owner); }
    void ChangeSail();
    void SetSailOpen();
    void SetSailClose();
    // The damage zone's contact handler, every physics step of a contact.
    void SailBeHit(Collider& other);

private:
    bool isInit_ = false;
    void SetUp();
};

}  // namespace rumbler
