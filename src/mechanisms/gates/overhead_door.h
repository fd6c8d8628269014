#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class DeviceBtn;
class GameObject;

// A lift door across the road: one push on its button raises it.
class OverheadDoor : public Component {
  public:
    static constexpr float kRaisedY = 8;  // the door's local y when up
    static constexpr double kRaiseSeconds = 2.5;

    Ref<DeviceBtn> btn;    // "升降门机关/升降按钮"
    Ref<GameObject> door;  // "升降门机关/升降门"
    bool isEnd = false;    // raised

    void Start() override;
    void Raise();
};

}  // namespace rumbler
