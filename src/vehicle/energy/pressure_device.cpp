/*
 * Shows the vehicle's pressure on a rotating dial and runs the exhaust and sound of a release. The
 * button passes the press to the vehicle, which holds the pressure; this device only displays what
 * it is given. While the dial swings back to zero, inAnim makes SetPressureGauge ignore new
 * readings, so the two do not fight over the rotation.
 */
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

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kPressureDial = "输入/压力展示/旋转遮罩";
constexpr const char* kPressureJet = "输出/喷气口/粒子";
constexpr const char* kPressureButton = "输入/释放压力按钮";
}  // namespace

void PressureDevice::FindParts() {
    mask = Ref<GameObject>(gameObject().Find(kPressureDial));
    if (mask)
        if (auto limits = ReadTravelLimits(*mask)) {
            maskMin = limits->min;
            maskMax = limits->max;
            maskValue = limits->span();
        }
    if (GameObject* jet = gameObject().Find(kPressureJet))
        smoke = Ref<ParticleSystem>(jet->GetComponent<ParticleSystem>());
    if (GameObject* button = gameObject().Find(kPressureButton)) {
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
    // A release at 0.4 of the maximum gives 0.4 * 2.5 = 1 second of exhaust, and the sound gets
    // the same length.
    double seconds = static_cast<double>(time) * kFullSmokeSeconds;
    if (smoke) smoke->Play();
    // The latest release decides when the exhaust stops.
    smokeStop_.Stop();
    // Captures the particle system and not the device, so the exhaust still stops if the device is
    // gone by then.
    Ref<ParticleSystem> jet = smoke;
    smokeStop_ = UnitManager::Main().Wait(seconds, [jet] {
        if (jet) jet->Stop();
    });
    AudioManager::Main().AddPlay("减压", seconds);
}

void PressureDevice::SetPressureGauge(float number) {
    SetUp();
    if (inAnim || !mask) return;
    // Linear from maskMin, and the span may be negative: with limits 90 and -90, 25 percent gives
    // 90 - 180 * 0.25 = 45 degrees.
    mask->transform().SetLocalRotation(maskMin + maskValue * number * 0.01f);
}

void PressureDevice::ClearPressureGauge() {
    SetUp();
    if (!mask) return;
    inAnim = true;
    // An older reset left running would clear inAnim before this one has finished.
    resetTween_.Kill();
    Ref<PressureDevice> self(this);
    resetTween_ = tween::RotateLocal(*mask, maskMin, kResetSeconds).OnComplete([self] {
        if (self) self->inAnim = false;
    });
}

void RegisterPressureDevice() {
    RegisterComponent<PressureDevice>("PressureDevice", {},
                                      {Optional(kPressureDial), Optional(kPressureJet), Required(kPressureButton)});
}

}  // namespace rumbler
