/*
 * Runs the end station from the vehicle's arrival to the win panel. The notice zone's relay sends
 * the arrival dialogue and the event that lights the package, while the station's own trigger
 * keeps `key` and `gameEnd` in step with the package going in and out. A dropped item then calls
 * Win, which acts only if `gameEnd` is set. From there the win is a chain of timed steps: repair
 * animation, explosion with particles, win panel.
 */
#include "level/flow/game_end_device.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "level/camera/camera_controller.h"
#include "level/flow/game_end_key.h"
#include "level/flow/indexed_child.h"
#include "level/level_events.h"
#include "level/weather/vehicle_collider.h"
#include "platform/anim/animator.h"
#include "platform/objects/component_registry.h"
#include "platform/physics/collider.h"
#include "shared/shared_events.h"
#include "shared/triggers/get_trigger.h"

namespace rumbler {
namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kBrokenStation = "损坏";
constexpr const char* kRepairedStation = "完好";
}  // namespace

namespace {

constexpr const char* kEndAnimState = "GameEndAnim";

// Only the package's own collider counts, not the reach trigger on its child.
GameEndKey* PackageOf(const Collider& collider) {
    return collider.gameObject().GetComponent<GameEndKey>();
}

}  // namespace

void GameEndDevice::Start() {
    GameObject& self = gameObject();
    mainAnim = self.GetComponent<Animator>();
    destroy = self.Find(kBrokenStation);
    intact = self.Find(kRepairedStation);
    getTrigger = self.ComponentAt<GetTrigger>("通知区");
    // Reads getTrigger, so it has to follow the lookup above; with an empty ref the zone would
    // stay unwired.
    WatchNoticeZone();
    RegisterMachineVariants();
    // The handler is not told which item was dropped, so `gameEnd` alone decides whether a drop
    // repairs the station.
    EventSystemManager::Main().AddEvent(&self, shared_events::kPlayerDroppedItem, [this] { Win(); });
}

void GameEndDevice::WatchNoticeZone() {
    GetTrigger* relay = getTrigger.get();
    if (!relay) return;
    relay->enter = [](Collider& other) {
        if (!VehicleOf(other)) return;
        auto& bus = EventSystemManager::Main();
        bus.Send(level_events::kReachedEndDialogue);
        // GameEndKey answers this by lighting its marker, except in content level 1.
        bus.Send(level_events::kShowRepairTool);
    };
    // Mode Always starts the sound only when it is not already playing: it sounds on while the
    // vehicle waits in the zone.
    relay->stay = [](Collider& other) {
        if (VehicleOf(other)) AudioManager::Main().AddPlay("终点故障", AudioMode::Always, 0);
    };
}

void GameEndDevice::RegisterMachineVariants() {
    auto& bus = EventSystemManager::Main();
    // Each variant has an event of its own, the prefix followed by 0 to 3. k is captured by copy
    // because the loop is long over when the event comes.
    for (int k = 0; k < kMachineVariants; ++k)
        bus.AddEvent(&gameObject(), level_events::kEndStationPrefix + std::to_string(k), [this, k] { ShowMachine(k); });
}

// Switches on the same child index under both looks, so that the repaired machine matches the
// broken one: variant 2 shows child 2 of each. A missing look or child is skipped, and other
// variants are left as they are.
void GameEndDevice::ShowMachine(int variant) {
    for (GameObject* look : {destroy.get(), intact.get()})
        if (GameObject* machine = IndexedChild(look, variant)) machine->SetActive(true);
}

void GameEndDevice::OnTriggerEnter(Collider& other) {
    GameEndKey* package = PackageOf(other);
    if (!package) return;
    package->closeSanction = true;
    key = &package->gameObject();
    gameEnd = true;
}

// Takes back all that the entry set, so that a package carried out again can be warned about and a
// drop outside does not win.
void GameEndDevice::OnTriggerExit(Collider& other) {
    GameEndKey* package = PackageOf(other);
    if (!package) return;
    package->closeSanction = false;
    key.reset();
    gameEnd = false;
}

void GameEndDevice::Win() {
    if (!gameEnd) return;
    // The package is used up: a later drop must not record the win a second time.
    gameEnd = false;
    if (GetTrigger* relay = getTrigger.get()) relay->gameObject().SetActive(false);
    if (GameObject* package = key.get()) package->SetActive(false);
    Animator* anim = mainAnim.get();
    if (anim) anim->Play(kEndAnimState);
    GameManager::Main().GameEnd();
    EventSystemManager::Main().Send(level_events::kLevelDoneDialogue);
    AudioManager& audio = AudioManager::Main();
    audio.AddPlay("游戏胜利", AudioMode::Now, 0);

    UnitManager& units = UnitManager::Main();
    // Without an animator there is no repair to watch, so the wait is 0 seconds.
    const double repairSeconds = anim ? units.GetAnimTime(*anim, kEndAnimState) : 0;
    // Neither callback captures the station, so the rest of the sequence does not depend on this
    // object still existing.
    units.Wait(repairSeconds, [] {
        AudioManager::Main().AddPlay("爆炸", AudioMode::Now, 0);
        if (CameraController* camera = CameraController::Main) camera->ShowWinPar();
        // The delay counts from the particles, not from the drop: after a repair animation of 3 s
        // the panel comes 5.5 s after the drop.
        UnitManager::Main().Wait(kWinPanelDelay, [] { EventSystemManager::Main().Send(level_events::kGameWin); });
    });
}

// Only the two looks are declared as required; the notice zone is looked up by name in Start, and
// the code that uses it copes with its absence.
void RegisterGameEndDevice() {
    RegisterComponent<GameEndDevice>("GameEndDevice", {}, {Required(kBrokenStation), Required(kRepairedStation)});
}

}  // namespace rumbler
