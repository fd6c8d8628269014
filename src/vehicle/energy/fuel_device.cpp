/*
 * Gathers feedable cubes as they enter and leave the intake zone and turns them into fuel for the
 * vehicle. A button press merely notifies the vehicle, while AddFuel does the feeding: it sums the
 * fuel and sends the cubes into the mask at once. Two timed waits follow, one before the animation
 * and one for its length, and then the vehicle receives the sum. The delayed steps hold a Ref to
 * the device and test it, so they do nothing once the device is gone.
 */
#include "vehicle/energy/fuel_device.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/motion/unit_manager.h"
#include "platform/anim/animator.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "shared/items/take_matter.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kFuelMask = "吸收物品遮罩";
constexpr const char* kFuelButton = "燃料按钮";
constexpr const char* kFuelIntake = "吸收物品区域";
}  // namespace

namespace {
constexpr const char* kFeedState = "Transport";
}  // namespace

TakeMatter* FeedableCube(Collider& collider) {
    GameObject& zone = collider.gameObject();
    // Matching this single named child keeps a cube's other colliders from adding or removing it
    // as they cross the zone's edge.
    if (zone.name != "mainTrigger" || !zone.parent()) return nullptr;
    auto* cube = zone.parent()->GetComponent<TakeMatter>();
    return cube && !cube->notFuel ? cube : nullptr;
}

void FuelDevice::FindParts() {
    anim = Ref<Animator>(gameObject().GetComponent<Animator>());
    matterMask = Ref<GameObject>(gameObject().Find(kFuelMask));
    Ref<FuelDevice> self(this);
    if (GameObject* button = gameObject().Find(kFuelButton)) {
        fuelBtn = Ref<DeviceBtn>(button->GetComponent<DeviceBtn>());
        if (fuelBtn)
            fuelBtn->onClick = [self] {
                if (!self || !self->carController) return;
                // Pruned before the test, so a destroyed cube does not count as one waiting to be
                // fed.
                self->PruneVanished();
                if (!self->matters.empty()) self->carController->AddFuelBtnClick();
            };
    }
    if (GameObject* zone = gameObject().Find(kFuelIntake)) {
        getTrigger = Ref<GetTrigger>(zone->GetComponent<GetTrigger>());
        if (getTrigger) {
            getTrigger->enter = [self](Collider& other) {
                if (self) self->OnEnter(other);
            };
            getTrigger->exit = [self](Collider& other) {
                if (self) self->OnExit(other);
            };
        }
    }
}

void FuelDevice::OnEnter(Collider& other) {
    TakeMatter* cube = FeedableCube(other);
    if (!cube) return;
    if (std::find(matters.begin(), matters.end(), cube) == matters.end()) matters.push_back(Ref<TakeMatter>(cube));
}

void FuelDevice::OnExit(Collider& other) {
    TakeMatter* cube = FeedableCube(other);
    if (!cube) return;
    std::erase_if(matters, [cube](const Ref<TakeMatter>& m) { return m == cube; });
}

// Cubes destroyed while inside the zone report no exit.
void FuelDevice::PruneVanished() {
    std::erase_if(matters, [](const Ref<TakeMatter>& m) { return !m; });
}

void FuelDevice::AddFuel() {
    SetUp();
    PruneVanished();
    float fuel = 0;
    bool fed = false;
    // Loops over a copy because the body erases from matters, which would invalidate the loop's
    // iterators. A cube in the driver's hand is skipped and stays listed for a later call: with
    // cubes worth 20 and 30 and the second one held, fuel is 20 and the second remains.
    for (const Ref<TakeMatter>& cube : std::vector<Ref<TakeMatter>>(matters)) {
        if (!cube || cube->isInPlayerHand) continue;
        fuel += static_cast<float>(cube->addFuel);
        fed = true;
        if (GameObject* mask = matterMask.get()) cube->AbsorbInto(*mask);
        // Absorbed: it is on its way into the mask and must not be fed a second time.
        std::erase(matters, cube);
    }
    // Tests the flag and not the sum, so a cube worth 0 still gets its sound and animation.
    if (!fed) return;
    AudioManager::Main().AddPlay("添加燃料");
    Ref<FuelDevice> self(this);
    UnitManager::Main().Wait(kFeedDelay, [self, fuel] {
        if (self) self->FinishFeeding(fuel);
    });
}

void FuelDevice::FinishFeeding(float fuel) {
    // Without an animator the wait is zero seconds, and the fuel is still delivered.
    float seconds = 0;
    if (Animator* a = anim.get()) {
        a->Play(kFeedState);
        seconds = UnitManager::Main().GetAnimTime(*a, kFeedState);
    }
    Ref<FuelDevice> self(this);
    UnitManager::Main().Wait(seconds, [self, fuel] {
        if (self && self->carController) self->carController->AddFuel(fuel);
    });
}

void RegisterFuelDevice() {
    RegisterComponent<FuelDevice>("FuelDevice", {},
                                  {Optional(kFuelMask), Required(kFuelButton), Required(kFuelIntake)});
}

}  // namespace rumbler
