// How hits, lightning and timed random damage reach the vehicle's devices.
#include <algorithm>

#include "core/events/event_system_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/energy/power_device.h"
#include "vehicle/energy/sail_device.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {

constexpr float kHitLossPerUnit = 100;    // health per world unit covered in the half-second window
constexpr float kHitFireAbove = 4;        // world units per half second
constexpr float kSailHitLoss = 500;       // health
constexpr float kLightningLoss = 150;     // health
constexpr float kRandomDamageLoss = 500;  // health

bool IsActive(const Ref<DisasterDevice>& device) {
    const DisasterDevice* d = device.get();
    return d && d->gameObject().activeInHierarchy();
}

}  // namespace

// `speed`: world units the bumper moved in its last half-second window; 0 stops without harm.
void CarController::CarBeHit(float speed) {
    if (protectCar) return;
    StopCar();
    if (speed <= 0) return;
    if (auto* d = powerDisaster.get()) {
        d->SetHealthAdd(-kHitLossPerUnit * speed);
        if (speed > kHitFireAbove) d->SetOnFire();
    }
    EventSystemManager::Main().Send(vehicle_events::kHitDialogue);
}

void CarController::SailBeHit() {
    if (protectCar) return;
    if (auto* d = sailDevice.get()) d->SetSailClose();
    if (auto* d = sailDisaster.get()) {
        d->SetOnFire();
        d->SetHealthAdd(-kSailHitLoss);
    }
    EventSystemManager::Main().Send(vehicle_events::kHitDialogue);
}

float CarController::GetMinDisaster(float& healthMax) const {
    healthMax = kHealthMax;
    float lowest = kHealthMax;
    for (const auto& disaster : randomDisaster)
        if (const auto* d = disaster.get()) lowest = std::min(lowest, d->health);
    return lowest;
}

// Uniform over the pool, drawn again until the pick is active: the same draws as picking among
// the active ones, and still a pure function of the seed. With no active device there is
// nothing to pick (a pool without its always-present power and fuel devices would loop forever).
DisasterDevice* CarController::PickActiveDisaster() const {
    if (std::ranges::none_of(randomDisaster, IsActive)) return nullptr;
    auto& random = Engine::Current().random;
    const int last = static_cast<int>(randomDisaster.size()) - 1;
    for (;;) {
        const Ref<DisasterDevice>& pick = randomDisaster[static_cast<size_t>(random.Int(0, last))];
        if (IsActive(pick)) return pick.get();
    }
}

void CarController::OnLightning() {
    if (auto* d = powerDevice.get()) d->RelativeOut();
    DisasterDevice* target = PickActiveDisaster();
    if (!target) return;
    target->SetOnFire();
    target->SetHealthAdd(-kLightningLoss);
}

void CarController::StartRandomDamage() {
    randomDamage_ = Engine::Current().routines.Repeat(
        kRandomDamageEvery,
        [this] {
            RandomDamage();
            return true;
        },
        &gameObject());
}

void CarController::RandomDamage() {
    DisasterDevice* target = PickActiveDisaster();
    if (!target) return;
    if (Engine::Current().random.Int(0, 1) == 1)
        target->SetHealthAdd(-kRandomDamageLoss);
    else
        target->SetOnFire();
}

}  // namespace rumbler
