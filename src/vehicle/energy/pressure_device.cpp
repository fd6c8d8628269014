#include "vehicle/energy/pressure_device.h"

#include "core/audio/audio_manager.h"
#include "core/motion/unit_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/tween/transform_tweens.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/energy/travel_limits.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {

void PressureDevice::FindParts() {
    mask = Ref<GameObject>(gameObject().Find("输入/压力展示/旋转遮罩"));
    if (mask)
        if (auto limits = ReadTravelLimits(*mask)) {
            maskMin = limits->min;
            maskMax = limits->max;
            maskValue = limits->span();
        }
    if (GameObject* jet = gameObject().Find("输出/喷气口/粒子"))
        smoke = Ref<ParticleSystem>(jet->GetComponent<ParticleSystem>());
    if (GameObject* button = gameObject().Find("输入/释放压力按钮")) {
        pressureBtn = Ref<DeviceBtn>(button->GetComponent<DeviceBtn>());
        Ref<PressureDevice> self(this);
        if (pressureBtn)
            pressureBtn->onClick = [self] {
                if (self && self->carController) self->carController->ReleasePressure();
            };
    }
}

void PressureDevice::SetSmoke(float time) {
    SetUp();
    double seconds = static_cast<double>(time) * kFullSmokeSeconds;
    if (smoke) smoke->Play();
    // The latest release decides when the exhaust stops.
    smokeStop_.Stop();
    Ref<ParticleSystem> jet = smoke;
    smokeStop_ = UnitManager::Main().Wait(seconds, [jet] {
        if (jet) jet->Stop();
    });
    AudioManager::Main().AddPlay("减压", seconds);
}

void PressureDevice::SetPressureGauge(float number) {
    SetUp();
    if (inAnim || !mask) return;
    mask->transform().SetLocalRotation(maskMin + maskValue * number * 0.01f);
}

void PressureDevice::ClearPressureGauge() {
    SetUp();
    if (!mask) return;
    inAnim = true;
    resetTween_.Kill();
    Ref<PressureDevice> self(this);
    resetTween_ = tween::RotateLocal(*mask, maskMin, kResetSeconds).OnComplete([self] {
        if (self) self->inAnim = false;
    });
}

void RegisterPressureDevice() {
    RegisterComponent<PressureDevice>("PressureDevice");
}

}  // namespace rumbler
