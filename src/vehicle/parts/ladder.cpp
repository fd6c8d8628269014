/*
 * Tells the game when the driver gets on or off a ladder and whether that moves them in or out of
 * the vehicle. The trigger callbacks hand this ladder to the driver or take it back, and the four
 * reports of getting on and off then turn into events. For both kinds of exit ladder the crossing
 * happens at the top end, so the bottom reports leave the inside/outside state alone.
 */
#include "vehicle/parts/ladder.h"

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {
namespace {

void Send(const char* name) {
    EventSystemManager::Main().Send(name);
}

// The driver whose solid collider this is; a climbing driver's collider is a trigger.
PlayerController* SolidDriver(Collider& other) {
    return other.isTrigger ? nullptr : other.gameObject().GetComponent<PlayerController>();
}
}  // namespace

void Ladder::Start() {
    colliders = GatherColliders(gameObject());
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), vehicle_events::kCloseAllCarLadder, [this] { CloseAllCarLadder(); });
    bus.AddEvent(&gameObject(), vehicle_events::kOpenAllCarLadder, [this] { OpenAllCarLadder(); });
}

void Ladder::CloseAllCarLadder() {
    if (!outSideLadder) SetCollidersEnabled(colliders, false);
}

void Ladder::OpenAllCarLadder() {
    if (!outSideLadder) SetCollidersEnabled(colliders, true);
}

void Ladder::OnTriggerEnter(Collider& other) {
    if (PlayerController* driver = SolidDriver(other)) driver->SetLadder(this);
}

// A climbing driver leaves the area without losing the ladder, because SolidDriver returns null
// for a trigger collider.
void Ladder::OnTriggerExit(Collider& other) {
    if (PlayerController* driver = SolidDriver(other)) driver->RemoveLadder(this);
}

void Ladder::EnterCar() {
    GameManager::Main().playerInTheCar = true;
    Send(vehicle_events::kSetShellClose);
    Send(vehicle_events::kResetCameraSize);
}

void Ladder::LeaveCar() {
    // Changed before the event goes out: DriveController::SetShellOpen reads this flag to choose
    // the wheels' depth.
    GameManager::Main().playerInTheCar = false;
    Send(vehicle_events::kSetShellOpen);
}

void Ladder::SendGotOn() {
    Send(outSideLadder ? vehicle_events::kPlayerInOutSideLadder : vehicle_events::kPlayerInTheLadder);
}

// Getting on at the top of a ladder that leads down and out leaves the vehicle at once; getting on
// from the roof enters it. LadderUpOut is the mirror image.
void Ladder::LadderUpIn() {
    if (isDownOutCar) LeaveCar();
    if (isUpOutCar) EnterCar();
    SendGotOn();
}

void Ladder::LadderDownIn() {
    SendGotOn();
}

void Ladder::LadderUpOut() {
    if (isDownOutCar) EnterCar();
    if (isUpOutCar) LeaveCar();
    Send(vehicle_events::kPlayerUpOutTheLadder);
}

void Ladder::LadderDownOut() {
    Send(vehicle_events::kPlayerDownOutTheLadder);
}

void RegisterLadder() {
    RegisterComponent<Ladder>(
        "Ladder",
        {Field("outSideLadder", &Ladder::outSideLadder), Field("isDownOutCar", &Ladder::isDownOutCar),
         Field("isUpOutCar", &Ladder::isUpOutCar), Field("maxPos", &Ladder::maxPos), Field("minPos", &Ladder::minPos),
         Field("setMaxPos", &Ladder::setMaxPos), Field("setMinPos", &Ladder::setMinPos)});
}

}  // namespace rumbler
