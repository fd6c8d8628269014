#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class DeviceBtn;
class GameObject;
class GetTrigger;
class RelativeJoint;

// A crane over a gap. The first button lowers its suction cup: onto the vehicle when it stands
// in the lifting zone (driving stops), otherwise the cup dips and comes back and the button may
// be tried again. The button on the cup then lifts the vehicle, carries it across and sets it
// down on the far side, after which the crane is spent.
class TractionBridge : public Component {
  public:
    static constexpr int kLiftLayer = 9;         // the objects the lifting zone counts
    static constexpr float kCupOnCarY = -4.1f;   // the cup's local y sitting on the vehicle
    static constexpr float kCupProbeY = -5.25f;  // how far the cup dips with nothing under it
    static constexpr float kCupLiftY = -2.25f;   // the cup's local y with the vehicle lifted
    static constexpr float kCraneEndX = 40;      // the crane's local x at the far side
    static constexpr double kCrossSeconds = 10;
    static constexpr double kProbeRetry = 3.5;  // seconds from a probe to the next try

    Ref<DeviceBtn> downBridgeBtn;    // "牵引桥机关/牵引按钮"
    Ref<DeviceBtn> moveBridgeBtn;    // "牵引启动按钮" on the cup
    Ref<GameObject> traction;        // "牵引桥机关/牵引装置": the crane
    Ref<GameObject> tractionBridge;  // "牵引桥机关/牵引装置/吸盘": the cup
    Ref<RelativeJoint> relative;     // on the cup: holds the vehicle during the crossing
    Ref<GameObject> stopMove;        // "牵引桥机关/牵引桥机关禁行区"
    Ref<GameObject> stopMoveNext;    // "牵引桥机关/牵引桥右侧禁行区"
    Ref<GetTrigger> getTrigger;      // "牵引桥机关/牵引桥机关牵引区"
    bool isAnimEnd = true;           // the lower button is accepted
    bool isAssemble = false;         // the cup sits on the vehicle; the start button is accepted
    bool carIsInTrigger = false;

    void Start() override;
    void DownBridge();
    void MoveBridge();

  private:
    void Release();
};

}  // namespace rumbler
