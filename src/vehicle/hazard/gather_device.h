#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CarController;
class DeviceBtn;
class GameObject;
class GetTrigger;

// "自动收集装置": switched on by its button, pulls loose carriable things that enter its zone
// into its storage room, and switches itself off once the room holds kRoomCapacity things.
class GatherDevice : public Component {
  public:
    static constexpr int kRoomCapacity = 3;  // children of the room that end collecting

    Ref<CarController> carController;
    Ref<DeviceBtn> gatherBtn;    // "自动收集按钮"
    Ref<GetTrigger> getTrigger;  // "物品收集区域"
    Ref<GameObject> showGather;  // "展示收集中"
    // "物品存放室": gathered things become its children.
    Ref<GameObject> matterRoom;
    bool isInit = false;

    void Init(CarController* owner);
    bool isGather() const { return isGather_; }
    // Also shows or hides showGather.
    void SetIsGather(bool on);

    void FixedUpdate() override;

  private:
    bool isGather_ = false;

    void OnButton();
    void OnZoneStay(Collider& other);
    void CheckFull();
};

}  // namespace rumbler
