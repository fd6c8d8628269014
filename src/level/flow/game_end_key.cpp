/*
 * Handles the repair package's pick-up, its marker light and the penalty for leaving it on the
 * ground. Ground contact warns once and starts a countdown; TakeIn stops that countdown and clears
 * `isJudge`, which arms the next warning. GameEndDevice sets `closeSanction` from outside while
 * the package is in its trigger, and that holds back new warnings. Events registered in MainStart
 * hand the package to the driver or light it.
 */
#include "level/flow/game_end_key.h"

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/world.h"
#include "platform/physics/collision.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {
namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kKeyHint = "hintAnim";
constexpr const char* kKeyLight = "light";
}  // namespace

namespace {

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void GameEndKey::MainStart() {
    hintAnim = gameObject().Find(kKeyHint);
    light = gameObject().Find(kKeyLight);
    // The marker starts dark whatever the scene has set, and waits for the vehicle to reach the
    // station's notice zone.
    Hide(light.get());
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), level_events::kRepairToolToHand, [this] { HandToDriver(); });
    bus.AddEvent(&gameObject(), level_events::kShowRepairTool, [this] {
        // The level is read when the event arrives, not when the handler is registered.
        if (GameManager::Main().selectLevel != 1) ShowLight();
    });
}

// The tutorial puts the package straight into the driver's hand.
void GameEndKey::HandToDriver() {
    PlayerController* driver = PlayerController::Main;
    if (!driver) return;
    // The driver's own record of the carried item is filled in first, so it already names this
    // package when TakeIn runs.
    driver->mainTakeMatter = this;
    driver->isTakeMatter = true;
    TakeIn(*driver);
}

void GameEndKey::ShowLight() {
    GameObject* marker = light.get();
    if (!marker) return;
    marker->SetActive(true);
    // The event can come again when the vehicle re-enters the zone; without this, a second endless
    // turn would be started on top of the first.
    Tweens::Current().Kill(marker);
    // A relative full turn at constant speed ends where it began, so the restart of each loop does
    // not show.
    tween::RotateLocal(*marker, 360, kLightTurnSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

void GameEndKey::TakeIn(ItemCarrier& player) {
    TakeMatter::TakeIn(player);
    isJudge = false;
    Hide(hintAnim.get());
    Hide(light.get());
    // Two cases are covered here: picked up 3 s after the warning, stopping the countdown prevents
    // the punishment; picked up after 8 s, the event below ends the one already started.
    countdown.Stop();
    EventSystemManager::Main().Send(vehicle_events::kEndPunishment);
}

bool GameEndKey::MayWarn(const GameObject& touched) const {
    if (isJudge || closeSanction || touched.layer() != kGroundLayer) return false;
    return gameObject().world().activeSceneName() != kTutorialScene;
}

// One warning per stay on the ground: isJudge holds until the next pick-up.
void GameEndKey::OnCollisionStay(const Collision& collision) {
    if (!MayWarn(collision.gameObject())) return;
    // Contact is reported again and again while the package lies there, so the flag must be set at
    // the first report or each one would start another countdown.
    isJudge = true;
    EventSystemManager::Main().Send(level_events::kPunishmentComingDialogue);
    countdown = Engine::Current().routines.Wait(
        kPunishDelay, [] { EventSystemManager::Main().Send(vehicle_events::kStartPunishment); }, &gameObject());
}

void RegisterGameEndKey() {
    RegisterComponent<GameEndKey>("GameEndKey",
                                  {Field<GameEndKey, bool>("notFuel", &GameEndKey::notFuel),
                                   Field<GameEndKey, int32_t>("addFuel", &GameEndKey::addFuel)},
                                  {Optional(kKeyHint), Optional(kKeyLight)});
}

}  // namespace rumbler
