#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class DeviceBtn;
class GameObject;

// A lift bridge standing up across the road: one push on its button lowers it into the road
// and takes away the no-go zone that kept the vehicle from driving into the gap.
class OverheadBridge : public Component {
  public:
    static constexpr float kLoweredY = -10.11f;  // the bridge's local y when down
    static constexpr double kLowerSeconds = 2.5;

    Ref<DeviceBtn> btn;        // "升降桥机关/升降按钮"
    Ref<GameObject> bridge;    // "升降桥机关/桥"
    Ref<GameObject> stopMove;  // "升降桥机关/汽车禁行区"
    bool isEnd = false;        // lowered

    void Start() override;
    void Lower();
};

}  // namespace rumbler
