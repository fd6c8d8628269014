#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/tween/tween.h"
#include "vehicle/energy/car_device.h"

namespace rumbler {

class CarController;
class GameObject;
class RelativeJoint;

// The power lever the driver pushes to drive, and the fuel gauge beside it. The lever is a body
// held at its zero-power position by a relative joint; the vehicle decides every physics step
// whether the joint yields to the driver's push (SetBtnOpen).
class PowerDevice : public CarDevice {
  public:
    static constexpr float kFreeForce = 100;      // newtons: the driver can push the lever
    static constexpr float kLockedForce = 10000;  // newtons: the joint pulls the lever back to zero
    static constexpr double kGaugeSeconds = 1;    // the gauge's animation after a fuel change
    // Where the driver counts as stuck in front of the lever, in the device's frame from the
    // lever's origin (his origin is at his feet; the lever stands 1 high on its origin), and how
    // far behind it he is put back: as far as he stands when he pushes it.
    static constexpr float kAheadOfLever = 2.0f;
    static constexpr float kFeetBelowLever = 0.3f;
    static constexpr float kLeverHeight = 1.0f;
    static constexpr float kDriverBehindLever = 0.7f;

    Ref<GameObject> powerBtn;     // the lever, child "动力按钮"
    Ref<RelativeJoint> relative;  // the joint holding the lever: on it, or on the interior
    float relativeMin = 0;        // lever's local x at zero power (its "最小值" tag)
    float relativeMax = 0;        // lever's local x at full power (its "最大值" tag)
    float relativeValue = 0;      // relativeMax − relativeMin
    Ref<GameObject> fuelShow;     // the gauge mask, child "动力液遮罩"; x scale = fuel fraction
    int powerNumber = 0;          // percent, the last reading
    bool isAnim = false;          // the gauge is animating; direct updates are ignored

    // `fuel` in percent of the tank.
    void SetFuelNumberForAnim(float fuel);
    void SetFuelNumber(float fuel);
    void RelativeOut();
    void SetBtnOpen(bool open);

    void FixedUpdate() override;

  private:
    Tween gaugeTween_;
    void FindParts() override;
    void KeepDriverBehindLever();
};

}  // namespace rumbler
