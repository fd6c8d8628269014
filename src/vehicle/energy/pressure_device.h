#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/time/routines.h"
#include "platform/tween/tween.h"
#include "vehicle/energy/car_device.h"

namespace rumbler {

class CarController;
class DeviceBtn;
class GameObject;
class ParticleSystem;

// The pressure gauge that driving fills, and the release button that turns the pressure into a
// burst of speed with a puff of exhaust.
class PressureDevice : public CarDevice {
  public:
    static constexpr float kFullSmokeSeconds = 2.5f;  // exhaust of a release at full pressure
    static constexpr double kResetSeconds = 1;        // the gauge's way back to zero

    Ref<GameObject> mask;        // child "输入/压力展示/旋转遮罩"
    float maskMin = 0;           // degrees at 0 percent (the mask's "最小值" tag)
    float maskMax = 0;           // degrees at 100 percent (the mask's "最大值" tag)
    float maskValue = 0;         // maskMax − maskMin
    Ref<ParticleSystem> smoke;   // on child "输出/喷气口/粒子"
    Ref<DeviceBtn> pressureBtn;  // child "输入/释放压力按钮"
    bool inAnim = false;         // the gauge is resetting; direct updates are ignored

    // `time`: the released share of the maximum pressure, 0..1.
    void SetSmoke(float time);
    // `number` in percent.
    void SetPressureGauge(float number);
    void ClearPressureGauge();

  private:
    Tween resetTween_;
    RoutineHandle smokeStop_;
    void FindParts() override;
};

}  // namespace rumbler
