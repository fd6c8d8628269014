/*
 * Keeps a device's health and fire and mirrors both in its scene objects, which Init looks up.
 * Losses pass through SetHealthAdd, which clamps, redraws, raises the warning bar and ends the
 * game at 0, while repair adds health directly. SetOnFire starts a timed growth of fireBehavior,
 * FixedUpdate turns a burning fire into health loss, and FireReduced and CloseFire stop the
 * growth.
 */
#include "vehicle/hazard/disaster_device.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {
namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kFireMark = "设备灾害/火灾/展示";
constexpr const char* kDamageMark1 = "设备灾害/损坏/展示1";
constexpr const char* kDamageMark2 = "设备灾害/损坏/展示2";
constexpr const char* kDamageGauge = "设备灾害/损坏/损坏计量表/遮罩控制器";
constexpr const char* kDamageWarning = "设备灾害/损坏/损坏计量表/警告计量条";
constexpr const char* kFireReach = "灭火够到区";
}  // namespace

namespace {

void SetUniformScale(const Ref<GameObject>& object, float s) {
    if (GameObject* o = object.get()) o->transform().SetLocalScale({s, s, s});
}
}  // namespace

void DisasterDevice::Init(CarController* owner) {
    carController = owner;
    // Running SetUp twice would refill health and add a second fire AudioSource, so later calls
    // change just the owner.
    if (isInit) return;
    isInit = true;
    SetUp();
}

void DisasterDevice::SetUp() {
    GameObject& self = gameObject();
    fireDisaster = self.Find(kFireMark);
    healthDisaster_1 = self.Find(kDamageMark1);
    healthDisaster_2 = self.Find(kDamageMark2);
    healthFillShow = self.Find(kDamageGauge);
    warningFill = self.Find(kDamageWarning);
    fireReach = self.Find(kFireReach);
    health = kHealthMax;
    AddFireAudio();
}

void DisasterDevice::AddFireAudio() {
    auto& source = gameObject().AddComponent<AudioSource>();
    source.clip = Engine::Current().System<AudioSystem>().Load("Audio/起火");
    source.loop = true;
    source.volume = 0;  // silent until something burns
    source.Play();
    fireAudio = &source;
}

void DisasterDevice::FixedUpdate() {
    if (fireBehavior > 0) SetHealthAdd(-healthFireLoss);
}

void DisasterDevice::SetHealthAdd(float number) {
    health = std::clamp(health + number, 0.f, kHealthMax);
    SetHealthShow();
    if (number < 0) StartWarning();
    // Tested on every call, so each further change that leaves health at 0 calls GameOver again.
    if (health <= 0)
        if (CarController* car = carController.get()) car->GameOver();
}

// Wear starts only once the device has taken damage: a device at full health does not wear.
void DisasterDevice::SetDeviceUsing() {
    // Wear takes the same path as damage, so it also raises the warning bar and can end the game.
    // At 1500 nothing happens; at 1499 one use leaves 1498.8.
    if (health < kHealthMax) SetHealthAdd(-healthRunLoss);
    health = std::max(health, 0.f);
    SetHealthShow();
}

void DisasterDevice::SetHealRestore() {
    // Bypasses SetHealthAdd, which has no part to play in a gain; the cap turns 1498 + 5 into
    // 1500.
    health = std::min(health + healRestore, kHealthMax);
    SetHealthShow();
    AudioManager::Main().AddPlay("修理", AudioMode::Always, 0);
}

// A new fire replaces a still-growing one, so the extinguisher's stop always reaches the
// growth that is running.
void DisasterDevice::SetOnFire() {
    // noFire blocks new fires; one already burning goes on.
    if (CarController* car = carController.get(); car && car->noFire) return;
    fireAdd_.Stop();
    int ticks = 0;
    // Each tick adds a hundredth of the maximum, so a fire from 0 is full after 100 ticks, about
    // 10 seconds. One restarted at 30 is full after 70 ticks, and min holds it there for the other
    // 30. The tick count is captured by value, so every fire counts its own.
    fireAdd_ = Engine::Current().routines.Repeat(
        kFireGrowthInterval,
        [this, ticks]() mutable {
            fireBehavior = std::min(fireBehavior + fireBehaviorMax * 0.01f, fireBehaviorMax);
            SetFireShow();
            return ++ticks < kFireGrowthSteps;
        },
        &gameObject());
    SetFireShow();
}

void DisasterDevice::FireReduced() {
    // A single call ends the growth for good: the fire keeps its remaining size until reduced
    // further or SetOnFire runs again. At 1 per call, a full fire of 100 takes 100 calls.
    fireAdd_.Stop();
    fireBehavior = std::max(fireBehavior - 1, 0.f);
    SetFireShow();
}

void DisasterDevice::CloseFire() {
    fireAdd_.Stop();
    fireBehavior = 0;
    SetFireShow();
}

// The bar stays up through continuous losses and goes kWarningSeconds after the last one.
void DisasterDevice::StartWarning() {
    // Without this the earlier timer would hide the bar too soon. With losses at 0 and 0.3 s, it
    // goes at 0.8 s.
    setWarning_.Stop();
    GameObject* bar = warningFill.get();
    if (!bar) return;
    bar->SetActive(true);
    setWarning_ = Engine::Current().routines.Wait(
        kWarningSeconds,
        [bar = warningFill] {
            if (GameObject* b = bar.get()) b->SetActive(false);
        },
        &gameObject());
}

void DisasterDevice::SetHealthShow() {
    // At health 900, f is 0.6: the gauge is drawn at 0.6 of its height and the damage marks at
    // scale 0.4 * 3 = 1.2. The help event is sent on each call with health below 1200.
    float f = health / kHealthMax;
    if (GameObject* fill = healthFillShow.get()) fill->transform().SetLocalScale({1, f, 1});
    SetUniformScale(healthDisaster_1, (1 - f) * kDamageMarkScale);
    SetUniformScale(healthDisaster_2, (1 - f) * kDamageMarkScale);
    if (f < kRepairHelpBelow && GameManager::Main().selectLevel >= kRepairHelpFromLevel)
        EventSystemManager::Main().Send(vehicle_events::kRepairTutorial);
}

void DisasterDevice::SetFireShow() {
    // At fire 50 of 100, x is 0.5: mark scale 1, volume 0.5.
    float x = fireBehavior / fireBehaviorMax;
    SetUniformScale(fireDisaster, 2 * x);
    if (GameObject* reach = fireReach.get()) reach->SetActive(fireBehavior > 0);
    if (AudioSource* audio = fireAudio.get()) audio->volume = x;
    if (x > kFireHelpAbove) EventSystemManager::Main().Send(vehicle_events::kFireTutorial);
}

void RegisterDisasterDevice() {
    RegisterComponent<DisasterDevice>(
        "DisasterDevice",
        {Field("healRestore", &DisasterDevice::healRestore), Field("healthRunLoss", &DisasterDevice::healthRunLoss),
         Field("healthFireLoss", &DisasterDevice::healthFireLoss)},
        {Optional(kFireMark), Optional(kDamageMark1), Optional(kDamageMark2), Optional(kDamageGauge),
         Optional(kDamageWarning), Optional(kFireReach)});
}

}  // namespace rumbler
