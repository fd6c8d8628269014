#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class DeviceBtn;
class GameObject;

// A shelter with a gate. One push on its button raises the gate; whether the gate is open or
// not, no lightning strikes while the vehicle stands inside (its own trigger covers the inside).
class Sanctuary : public Component {
  public:
    static constexpr float kOpenY = 2;  // the gate's local y when open
    static constexpr double kOpenSeconds = 2;

    Ref<DeviceBtn> btn;         // "开门装置/开门按钮"
    Ref<GameObject> door;       // "避难所大门"
    Ref<GameObject> doorOpen;   // "开门装置/大门已开启": shown once open
    Ref<GameObject> doorClose;  // "开门装置/大门未开启": shown while closed
    bool isEnd = false;         // opened

    void Start() override;
    void Open();
    void OnTriggerStay(Collider& other) override;
};

}  // namespace rumbler
