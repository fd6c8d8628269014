/*
 * Prepares the game state for a garage visit and moves the player between the house, the map and a
 * driving scene. Start resets the state before it initialises the two planes. On the map, SetGame
 * stores the chosen level in GameManager, and GotoGame later reads it from there to pick the
 * scene, so a choice has to come before the start.
 */
#include "garage/house/menu_controller.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "core/scenes/scene_flow.h"
#include "core/state/game_manager.h"
#include "garage/garage_events.h"
#include "garage/house/house_plane.h"
#include "garage/house/set_shown.h"
#include "garage/map/level_btn.h"
#include "garage/map/map_plane.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kMapPlane = "Map";
constexpr const char* kHousePlane = "House";
}  // namespace

namespace {
constexpr int kKeyItem = 0;
constexpr int kMachineVariants = 4;
const char* const kTutorialScene = "TeachDriveCar";
const char* const kDrivingScene = "DriveCar";
}  // namespace

void MenuController::Start() {
    AudioManager& audio = AudioManager::Main();
    audio.StopAll();
    audio.Play("地图背景", AudioMode::Loop, 0);
    GameManager& game = GameManager::Main();
    game.ResetMatters();  // collectibles spent on a level that was not won come back
    game.setMatter.clear();
    // Placed after ResetMatters so that the reset cannot undo it.
    game.getMatters().SetMatter(kKeyItem, 1);
    // Both bounds can be drawn, so the result is 0 to 3 for the four variants.
    game.randomMachine = Engine::Current().random.Int(0, kMachineVariants - 1);
    GameObject& self = gameObject();
    mapPlane = Ref<MapPlane>(self.ComponentAt<MapPlane>("Map"));
    housePlane = Ref<HousePlane>(self.ComponentAt<HousePlane>("House"));
    if (MapPlane* map = mapPlane.get()) map->Init(*this);
    if (HousePlane* house = housePlane.get()) house->Init(*this);
}

void MenuController::OnDestroy() {
    // Clears the pointer only if it is still this controller's, because the Awake of a newer one
    // may already have replaced it.
    if (Main == this) Main = nullptr;
}

// Only the map's own active flag decides; "House" is also the answer when the map is not found.
std::string MenuController::ShownPlane() const {
    GameObject* map = gameObject().Find(kMapPlane);
    return map && map->activeSelf() ? "Map" : "House";
}

void MenuController::GoToMap() {
    SetShown(gameObject().Find(kMapPlane), true);
    SetShown(gameObject().Find(kHousePlane), false);
}

void MenuController::GoToHouse() {
    SetShown(gameObject().Find(kHousePlane), true);
    SetShown(gameObject().Find(kMapPlane), false);
}

void MenuController::SetGame(int id, int setNumber, LevelBtn& levelBtn) {
    GameManager& game = GameManager::Main();
    game.SetPlayerSetLevel(id);
    game.selectLevel = setNumber;
    game.playerInTheCar = false;
    // The event goes out before OpenHeadAnim: it stops the heads of all nodes, and in the reverse
    // order it would stop the chosen one as well.
    EventSystemManager::Main().Send(garage_events::kCloseHeadAnim);
    levelBtn.OpenHeadAnim();
}

// Until the tutorial drive exists as a scene of its own, content level 1 is played on the
// driving level itself.
const char* MenuController::GameSceneFor(int selectLevel, bool teachDone, bool tutorialAvailable) {
    // All three conditions must hold for the tutorial. Level 1, not done and available gives
    // "TeachDriveCar"; level 2, or level 1 once done, gives "DriveCar".
    return selectLevel == 1 && !teachDone && tutorialAvailable ? kTutorialScene : kDrivingScene;
}

void MenuController::GotoGame() {
    Prefs* prefs = Engine::Current().prefs.get();
    // Without stored preferences the tutorial counts as not done.
    const bool teachDone = prefs && prefs->GetInt("isTeach") != 0;
    LoadGameScene(GameSceneFor(GameManager::Main().selectLevel, teachDone, SceneAvailable(kTutorialScene)));
}

void RegisterMenuController() {
    RegisterComponent<MenuController>("MenuController", {}, {Required(kMapPlane), Required(kHousePlane)});
}

}  // namespace rumbler
