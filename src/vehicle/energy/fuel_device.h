#pragma once
#include <vector>
#include "vehicle/energy/car_device.h"

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class Animator;
class CarController;
class Collider;
class DeviceBtn;
class GameObject;
class GetTrigger;
class TakeMatter;

// The fuel intake: fuel cubes dropped into its zone are fed in when its button is pressed, and
// their fuel reaches the tank when the feeding animation ends.
class FuelDevice : public CarDevice {
  public:
    static constexpr double kFeedDelay = 1.1;  // seconds from the press to the feeding animation

    Ref<Animator> anim;                    // own animator; state "Transport" feeds
    Ref<GameObject> matterMask;            // child "吸收物品遮罩"; absorbed cubes move into it
    Ref<DeviceBtn> fuelBtn;                // child "燃料按钮"
    Ref<GetTrigger> getTrigger;            // the intake zone, child "吸收物品区域"
    std::vector<Ref<TakeMatter>> matters;  // cubes in the intake zone, each once, in arrival order

    void AddFuel();

  private:
    void FindParts() override;
    void OnEnter(Collider& other);
    void OnExit(Collider& other);
    void PruneVanished();
    void FinishFeeding(float fuel);
};

// The fuel cube a collider belongs to when that collider is a cube's "mainTrigger" and the cube
// may be fed; nullptr otherwise.
TakeMatter* FeedableCube(Collider& collider);

}  // namespace rumbler
