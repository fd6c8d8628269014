/*
 * Runs the vehicle's physics step and passes events and device actions on to its parts. Start goes
 * through Init, which finds the parts, sets up the devices and subscribes to events, and then
 * applies the level's fuel. From then on FixedUpdate follows the driving body and either stops it
 * or moves it on, burning fuel and building pressure. SetPowerNumber, Brake, AddFuel and
 * ReleasePressure change the flags and counters that the next step reads. Part references are
 * tested before use, so a missing part is logged once at setup and its share of the work is
 * skipped.
 */
#include "vehicle/car/car_controller.h"

#include <algorithm>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/energy/fuel_device.h"
#include "vehicle/energy/power_device.h"
#include "vehicle/energy/pressure_device.h"
#include "vehicle/energy/sail_device.h"
#include "vehicle/energy/traction_device.h"
#include "vehicle/hazard/brake_device.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/hazard/gather_device.h"
#include "vehicle/propulsion/drive_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kDriverRoom = "汽车停留室";
constexpr const char* kPenalty = "惩罚";
}  // namespace

namespace {

// The loop is started and stopped under this one name in SetPowerNumber.
constexpr const char* kDrivingSound = "行驶";
// Share of pressureMax from which every driving step asks for the pressure device's help.
constexpr float kPressureHelpShare = 0.6f;
// Content levels above this one show the low-fuel dialogue when the tank runs dry.
constexpr int kFuelDialogueAfterLevel = 3;

EventSystemManager& Bus() {
    return EventSystemManager::Main();
}

// The component T on child `path` of `root`, or none. Every part named here is scene content
// the vehicle is built with, so a missing one is logged as a scene error.
template <class T>
Ref<T> Part(GameObject& root, const std::string& path, const char* what) {
    T* found = root.ComponentAt<T>(path);
    if (!found) Log::Error(root.Path() + "/" + path + ": no " + what);
    return Ref<T>(found);
}

}  // namespace

void CarController::Awake() {
    Main = this;
}

// Clears Main only if it still points here, so a newer vehicle that has already taken it over in
// its Awake stays registered.
void CarController::OnDestroy() {
    if (Main == this) Main = nullptr;
}

// The level's fuel has to come after Init, which fills the tank to fuelMax and finds the power
// device that shows the amount. The other way round, the full tank would overwrite the level's
// share.
void CarController::Start() {
    Init();
    ApplyLevelFuel();
    RegisterCommandEvents();
}

void CarController::Init() {
    // The flag is set before any work, so a second call, even one made while the devices are being
    // set up, neither refills the tank nor subscribes to the events twice.
    if (isInit) return;
    isInit = true;
    fuelNumber = fuelMax;
    FindParts();
    InitDevices();
    RegisterEvents();
    const auto& game = GameManager::Main();
    // Only levels listed in damageLevel get the repeating random damage.
    if (std::ranges::find(game.damageLevel, game.selectLevel) != game.damageLevel.end()) StartRandomDamage();
}

void CarController::FindParts() {
    GameObject& self = gameObject();
    recRoom = self.Find(kDriverRoom);
    if (!recRoom) Log::Error(self.Path() + "/汽车停留室: missing");
    // The driving body is a sibling of this object, not a child. Sharing a parent is what lets
    // FollowDrivingBody copy local position and rotation without converting them.
    if (GameObject* parent = self.parent())
        driveController = Part<DriveController>(*parent, "行驶汽车", "DriveController");
    powerDevice = Part<PowerDevice>(self, "动力装置", "PowerDevice");
    brakeDevice = Part<BrakeDevice>(self, "刹车装置", "BrakeDevice");
    pressureDevice = Part<PressureDevice>(self, "压力装置", "PressureDevice");
    fuelDevice = Part<FuelDevice>(self, "燃料装置", "FuelDevice");
    sailDevice = Part<SailDevice>(self, "风帆装置", "SailDevice");
    gatherDevice = Part<GatherDevice>(self, "自动收集装置", "GatherDevice");
    // The same four children carry a second component, which holds the health and fire state
    // beside the device's own behaviour.
    powerDisaster = Part<DisasterDevice>(self, "动力装置", "DisasterDevice");
    fuelDisaster = Part<DisasterDevice>(self, "燃料装置", "DisasterDevice");
    sailDisaster = Part<DisasterDevice>(self, "风帆装置", "DisasterDevice");
    gatherDisaster = Part<DisasterDevice>(self, "自动收集装置", "DisasterDevice");
    // Filled after the four lookups because it copies the references. One that was not found stays
    // in the pool as an empty entry, which PickActiveDisaster passes over.
    randomDisaster = {powerDisaster, fuelDisaster, sailDisaster, gatherDisaster};
    frontTraction = Part<TractionDevice>(self, "前牵引", "TractionDevice");
    backTraction = Part<TractionDevice>(self, "后牵引", "TractionDevice");
    vans = Part<Animator>(self, "风向标", "Animator");
    sanction = self.Find(kPenalty);
    if (!sanction) Log::Error(self.Path() + "/惩罚: missing");
}

// In this order: the devices may reach one another through the controller while setting up.
void CarController::InitDevices() {
    if (auto* d = powerDevice.get()) d->Init(this);
    if (auto* d = brakeDevice.get()) d->Init(this);
    if (auto* d = pressureDevice.get()) d->Init(this);
    if (auto* d = fuelDevice.get()) d->Init(this);
    if (auto* d = sailDevice.get()) d->Init(this);
    if (auto* d = gatherDevice.get()) d->Init(this);
    for (auto& disaster : randomDisaster)
        if (auto* d = disaster.get()) d->Init(this);
    if (auto* d = frontTraction.get()) d->Init(this);
    if (auto* d = backTraction.get()) d->Init(this);
}

void CarController::RegisterEvents() {
    GameObject* host = &gameObject();
    auto& bus = Bus();
    bus.AddEvent(host, vehicle_events::kSetShellOpen, [this] { SetShell(true); });
    bus.AddEvent(host, vehicle_events::kSetShellClose, [this] { SetShell(false); });
    // The driver is looked up when the event arrives, so it need not exist yet when the vehicle
    // subscribes.
    bus.AddEvent(host, vehicle_events::kPlayerInTheLadder, [this] {
        if (auto* player = PlayerController::Main) player->SetPlayerParent(recRoom.get());
    });
    bus.AddEvent(host, vehicle_events::kLightning, [this] { OnLightning(); });
    bus.AddEvent(host, vehicle_events::kGameOver, [this] {
        if (auto* d = powerDevice.get()) d->RelativeOut();
        if (auto* d = sailDevice.get()) d->SetSailClose();
    });
    // The clamp of SetHealthAdd turns the largest float into full health.
    bus.AddEvent(host, vehicle_events::kRevive, [this] {
        for (auto& disaster : randomDisaster)
            if (auto* d = disaster.get()) d->SetHealthAdd(std::numeric_limits<float>::max());
        ReturnFromFall();
    });
    bus.AddEvent(host, vehicle_events::kStartPunishment, [this] {
        if (auto* s = sanction.get()) s->SetActive(true);
    });
    bus.AddEvent(host, vehicle_events::kEndPunishment, [this] {
        if (auto* s = sanction.get()) s->SetActive(false);
    });
}

// Typed commands of the development command field.
void CarController::RegisterCommandEvents() {
    GameObject* host = &gameObject();
    // Holds pointers to the member references, and each callback copies its pointer, so the
    // callbacks stay valid after this local array is gone. The collection device has no typed
    // commands.
    const std::pair<const char*, Ref<DisasterDevice>*> devices[] = {
        {"动力装置", &powerDisaster}, {"燃料装置", &fuelDisaster}, {"风帆装置", &sailDisaster}};
    for (const auto& [name, disaster] : devices) {
        Bus().AddEvent(host, std::string(name) + vehicle_events::kOnFireSuffix, [disaster] {
            if (auto* d = disaster->get()) d->SetOnFire();
        });
        Bus().AddEvent(host, std::string(name) + vehicle_events::kBrokenSuffix, [disaster] {
            // lowest() is the most negative float. min() would be the smallest positive one and
            // would take no health away.
            if (auto* d = disaster->get()) d->SetHealthAdd(std::numeric_limits<float>::lowest());
        });
    }
}

// Computed in single precision as the tables are: 50 percent of 1750 is 875, 45 percent 787.
void CarController::ApplyLevelFuel() {
    const auto& game = GameManager::Main();
    const auto entry = game.fuelNumer.find(game.selectLevel);
    // A level without an entry keeps the full tank that Init gave it.
    if (entry == game.fuelNumer.end()) return;
    fuelNumber = static_cast<int>((static_cast<float>(fuelMax) * 0.01f) * static_cast<float>(entry->second));
    if (auto* d = powerDevice.get()) d->SetFuelNumberForAnim(fuelPercent());
}

// The steps before the brake check run on every physics step, so traction and the power button
// stay up to date while braking or standing. During a brake neither Stop nor MoveOn is called, and
// no fuel burns. The step that burns the last unit still drives; Stop follows on the next one.
// isDrive is left alone when the tank is empty, so fuel added while it is still true sets the
// vehicle moving again.
void CarController::FixedUpdate() {
    FollowDrivingBody();
    WatchFall();
    ApplyTraction();
    SetPowerDeviceBtnOpen();
    if (isInBrake) return;
    DriveController* drive = driveController.get();
    // An empty tank drives nothing, even while the driver still holds the locked lever forward.
    if (!isDrive || fuelNumber <= 0) {
        if (drive) drive->Stop();
        return;
    }
    ReleaseBrake();
    if (drive) drive->MoveOn();
    BurnFuel();
    BuildPressure();
}

void CarController::FollowDrivingBody() {
    const DriveController* drive = driveController.get();
    if (!drive) return;
    const Transform& body = drive->transform();
    transform().SetLocalPosition(body.localPosition());
    transform().SetLocalRotation(body.localRotation());
}

// Both flags are handed over on every step, false included, so the driver's state clears as soon
// as the dragging ends. This comes before the power check in FixedUpdate, so dragging lets go of
// the brake even when the vehicle is not under power.
void CarController::ApplyTraction() {
    const bool front = frontTraction && frontTraction->isDragCar;
    const bool back = backTraction && backTraction->isDragCar;
    if (auto* player = PlayerController::Main) {
        player->SetIsFrontDragCar(front);
        player->SetIsBackDragCar(back);
    }
    if (front || back) ReleaseBrake();
}

// Resets the brake device and the driving body but leaves isInBrake as it is; SetPowerNumber
// clears that flag.
void CarController::ReleaseBrake() {
    if (auto* d = brakeDevice.get()) d->BrakeBack();
    if (auto* d = driveController.get()) d->BrakeBack();
}

void CarController::BurnFuel() {
    --fuelNumber;
    // FixedUpdate calls this only with fuel left, so the count meets 0 exactly once per emptied
    // tank: 1 becomes 0 and the event goes out. Levels up to 3 send just kFuelEmpty, which the
    // tutorial drive waits for; from level 4 the dialogue follows.
    if (fuelNumber != 0) return;
    Bus().Send(vehicle_events::kFuelEmpty);
    if (GameManager::Main().selectLevel > kFuelDialogueAfterLevel) Bus().Send(vehicle_events::kLowFuelDialogue);
}

// With the default pressureMax of 1000, the help event starts at 600 units, after 12 seconds of
// driving at 50 steps per second. At 1000 the count stops rising and every further driving step
// costs the power device 1 health. stopAddPressure freezes the count only: the gauges and both
// checks still run. The fuel display is refreshed here because BurnFuel has just changed the
// amount.
void CarController::BuildPressure() {
    if (!stopAddPressure) pressureNumber = std::min(pressureNumber + 1, pressureMax);
    SetFuelShow();
    if (auto* d = pressureDevice.get()) d->SetPressureGauge(pressurePercent());
    if (static_cast<float>(pressureNumber) < kPressureHelpShare * static_cast<float>(pressureMax)) return;
    Bus().Send(vehicle_events::kPressureTutorial);
    if (pressureNumber >= pressureMax)
        if (auto* d = powerDisaster.get()) d->SetHealthAdd(-1);
}

// Only the sign of `power` counts. Zero or less ends the drive and also clears isInBrake, so after
// Brake the power has to go back to zero before a positive call can move the vehicle again. A
// positive call sets isDrive even with an empty tank; FixedUpdate then keeps the vehicle stopped.
void CarController::SetPowerNumber(int power) {
    if (power <= 0) {
        isDrive = false;
        isInBrake = false;
        AudioManager::Main().Stop(kDrivingSound);
        return;
    }
    if (auto* d = powerDisaster.get()) d->SetDeviceUsing();
    isDrive = true;
    Bus().Send(vehicle_events::kPowerStarted);
    AudioManager::Main().AddPlay(kDrivingSound, AudioMode::Loop, 0);
}

// The steady burn is shown through SetFuelNumber, while the jumps in ApplyLevelFuel and AddFuel go
// through SetFuelNumberForAnim.
void CarController::SetFuelShow() {
    if (auto* d = powerDevice.get()) d->SetFuelNumber(fuelPercent());
}

void CarController::SetPowerDeviceBtnOpen() {
    PowerDevice* power = powerDevice.get();
    if (!power) return;
    const DisasterDevice* disaster = powerDisaster.get();
    // Worked out afresh on every physics step, so code that changes fuel, brake or device state
    // need not update the button itself. Without a DisasterDevice the button stays shut.
    power->SetBtnOpen(disaster && disaster->GetDeviceState() && fuelNumber > 0 && !isInBrake);
}

// Leaves isDrive as it is; the flag alone makes FixedUpdate return before it drives or burns fuel.
void CarController::Brake() {
    isInBrake = true;
    if (auto* d = driveController.get()) d->Brake();
}

void CarController::StopCar() {
    if (auto* d = sailDevice.get()) d->SetSailClose();
    if (auto* d = powerDevice.get()) d->RelativeOut();
}

// Smoke takes a share and the speed boost a percentage: 750 of 1000 units give 0.75 and 75. Both
// have to be read before the count is set to 0.
void CarController::ReleasePressure() {
    if (auto* d = brakeDevice.get()) d->BrakeBack();
    if (auto* d = pressureDevice.get())
        d->SetSmoke(static_cast<float>(pressureNumber) / static_cast<float>(pressureMax));
    if (auto* d = driveController.get()) d->SpeedUp(pressurePercent());
    pressureNumber = 0;
    if (auto* d = pressureDevice.get()) d->ClearPressureGauge();
}

void CarController::AddFuelBtnClick() {
    DisasterDevice* disaster = fuelDisaster.get();
    if (!disaster) return;
    disaster->SetDeviceUsing();
    // The state is read after the use has been counted, so a press that leaves GetDeviceState
    // false adds no fuel.
    if (disaster->GetDeviceState())
        if (auto* d = fuelDevice.get()) d->AddFuel();
}

// `number`: percent of the tank.
void CarController::AddFuel(float number) {
    // Sent before the tank changes, and also when it is already full. The amount is cut to whole
    // units and then capped: 25 percent of 1750 is 437.5, so 437 are added, and 1400 + 437 ends at
    // 1750.
    Bus().Send(vehicle_events::kFuelAdded);
    fuelNumber += static_cast<int>(number / 100.f * static_cast<float>(fuelMax));
    fuelNumber = std::min(fuelNumber, fuelMax);
    if (auto* d = powerDevice.get()) d->SetFuelNumberForAnim(fuelPercent());
}

// Checks the device's state without counting a use; SetSailUsing does the counting.
void CarController::ChangeSailBtnClick() {
    const DisasterDevice* disaster = sailDisaster.get();
    if (!disaster || !disaster->GetDeviceState()) return;
    if (auto* d = sailDevice.get()) d->ChangeSail();
}

// Opening the sail lets go of the brake, since the wind is to move the vehicle; closing it leaves
// the brake alone.
void CarController::SetSail(bool open) {
    if (open) ReleaseBrake();
    if (auto* d = driveController.get()) d->SetSailSpeed(open);
}

void CarController::SetSailUsing() {
    DisasterDevice* disaster = sailDisaster.get();
    if (!disaster) return;
    disaster->SetDeviceUsing();
    // If the use has put the device out of order, the sail's push is taken off the driving body
    // and the sail is closed.
    if (disaster->GetDeviceState()) return;
    if (auto* d = driveController.get()) d->SetSailSpeed(false);
    if (auto* d = sailDevice.get()) d->SetSailClose();
}

void CarController::GatherDeviceUsing() {
    if (auto* d = gatherDisaster.get()) d->SetDeviceUsing();
}

void CarController::DragCarFront() {
    if (auto* d = driveController.get()) d->DragCarFront();
}

void CarController::DragCarBack() {
    if (auto* d = driveController.get()) d->DragCarBack();
}

// The vane and the driving body's wind flag change together, so what the driver sees matches what
// drives the vehicle.
void CarController::ChangeWind(bool wind) {
    if (auto* v = vans.get()) v->Play(wind ? "Open" : "Close");
    if (auto* d = driveController.get()) d->isGetWind = wind;
}

// With the penalty active kIsDead goes out instead, so the kGameOver listener above, which shuts
// off power and sail, is not triggered by this call. A missing penalty object counts as inactive.
void CarController::GameOver() {
    const GameObject* s = sanction.get();
    Bus().Send(s && s->activeSelf() ? vehicle_events::kIsDead : vehicle_events::kGameOver);
}

// The required children are declared with the same constants that FindParts looks up, so the two
// cannot drift apart.
void RegisterCarController() {
    RegisterComponent<CarController>(
        "CarController", {Field("fuelMax", &CarController::fuelMax), Field("pressureMax", &CarController::pressureMax)},
        {Required(kDriverRoom), Required(kPenalty)});
}

}  // namespace rumbler
