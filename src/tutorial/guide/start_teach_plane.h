#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;

// The speakers of a guide bubble: the continue markers of the purple and the blue dragon hide
// while a line types and pulse once it is typed. A bubble holds only the dragon who speaks; the
// other marker is simply absent.
class StartTeachPlane : public Component {
  public:
    static constexpr float kPulseScale = 1.2f;  // the marker grows to this and back
    static constexpr double kPulseSeconds = 1;  // each way

    Ref<GameObject> skip1;  // "紫龙说话/skip"
    Ref<GameObject> skip2;  // "蓝龙说话/skip"

    void Start() override;

  private:
    void ShowMarkers(bool shown);
};

}  // namespace rumbler
