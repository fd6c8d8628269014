/*
 * Sets up a driving level from the choices kept in GameManager. Start splits the selected level
 * into a map and a layout, switches those objects on, and queues the rest through UnitManager
 * waits: the vehicle's shell, the pictures, the end station, the greeting and any device help.
 * Other objects are reached through events or their Main pointers. The queued work runs after
 * Start has returned, so it either checks that the controller still exists or does not use it.
 */
#include "level/flow/game_controller.h"

#include <iterator>

#include "core/ads/ad_show_manager.h"
#include "core/audio/audio_manager.h"
#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "level/flow/indexed_child.h"
#include "level/level_events.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/render/sprite_renderer.h"
#include "vehicle/car/car_controller.h"

namespace rumbler {
namespace {

// The garage's variant, or the first one when the level is started without a garage visit
// (an empty name would leave the vehicle without any shell).
std::string ChosenShell() {
    const GameManager& game = GameManager::Main();
    // The result is still empty when neither a chosen colour nor a list of colours exists.
    if (!game.setCarColor.empty() || game.carColors.empty()) return game.setCarColor;
    return game.carColors.front();
}

// Analytics name of the shell the level starts with, by map.
const char* const kShellEvents[] = {"玩家使用默认外壳开始游戏", "玩家使用黄色外壳开始游戏", "玩家使用蓝色外壳开始游戏"};

// Does nothing when there is no ad manager.
void LogAnalytics(const std::string& name) {
    if (AdShowManager* ads = AdShowManager::instance) ads->LogAnalyticsEvent(name);
}

}  // namespace

void GameController::Start() {
    GameManager& game = GameManager::Main();
    const int level = game.selectLevel;
    const int mapIndex = MapIndexOf(level);
    StartMusic();
    ActivateLayout(mapIndex, level);
    DressLevel(mapIndex);
    LogAnalytics("游戏开始_第" + std::to_string(level) + "关");
    // A replayed node keeps the machine it was won with.
    const int machine = game.levels().GetLevel(game.playerSetLevel()).machine;
    // A machine of -1 means none is recorded for the node, and the current randomMachine stays.
    // This has to happen before the end of the frame, when the end station event is built from
    // that value.
    if (machine != -1) game.randomMachine = machine;
    SendEndStationAndGreeting();
    OpenNewDeviceHelp(level);
    RegisterPause();
    // The flag lives in GameManager, not in this scene, so a value left from an earlier run would
    // carry over.
    game.isDeadForPlayer = false;
}

void GameController::StartMusic() {
    AudioManager& audio = AudioManager::Main();
    // Sounds from the previous scene would otherwise play on under the driving music.
    audio.StopAll();
    audio.Play("开车背景", AudioMode::Loop);
}

// Layouts are authored inactive; a level without a layout child simply starts empty.
void GameController::ActivateLayout(int mapIndex, int level) {
    GameObject* map = IndexedChild(&gameObject(), mapIndex);
    if (!map) return;
    map->SetActive(true);
    if (GameObject* layout = IndexedChild(map, LayoutIndexOf(level))) layout->SetActive(true);
}

// At the end of the frame, once every object of the scene has had its first frame.
void GameController::DressLevel(int mapIndex) {
    // The wait may end after the controller is destroyed, hence a Ref and a null check instead of
    // a captured this.
    Ref<GameController> self(this);
    UnitManager::Main().Wait([self, mapIndex] {
        GameController* controller = self.get();
        if (!controller) return;
        if (CarController* car = CarController::Main) car->SetCarSetting(ChosenShell());
        const auto& pictures = controller->backGrounds;
        SpriteRenderer* render = controller->backGroundRender.get();
        // A map without a picture in the list keeps the sprite the scene was authored with.
        if (render && mapIndex >= 0 && mapIndex < int(pictures.size()))
            render->sprite = pictures[size_t(mapIndex)].name;
        controller->DressParallax(mapIndex);
        // There are three names, so map indexes 0 to 2 are logged and higher ones are skipped.
        if (mapIndex >= 0 && mapIndex < int(std::size(kShellEvents))) LogAnalytics(kShellEvents[mapIndex]);
    });
}

// The outer index is the map and the inner one the row: parallaxPictures[1][2] goes to every
// sprite piece in row 2 when map 1 is played. A map without an entry leaves the rows untouched.
void GameController::DressParallax(int mapIndex) {
    GameObject* rows = parallaxRows.get();
    if (!rows || mapIndex < 0 || mapIndex >= int(parallaxPictures.size())) return;
    const auto& pictures = parallaxPictures[size_t(mapIndex)];
    for (size_t r = 0; r < pictures.size(); ++r) {
        GameObject* row = IndexedChild(rows, int(r));
        if (!row) continue;
        // An empty picture hides its row. Rows beyond the end of the map's list keep their
        // authored state.
        row->SetActive(!pictures[r].empty());
        for (const auto& piece : row->transform().children())
            if (auto* render = piece->GetComponent<SpriteRenderer>(); render && !pictures[r].empty())
                render->sprite = pictures[r].name;
    }
}

// The machine number is read when the wait ends, not when it is queued. A randomMachine of 2 sends
// the prefix followed by "2". The lambda captures nothing, so it does not depend on this
// controller.
void GameController::SendEndStationAndGreeting() {
    UnitManager::Main().Wait([] {
        auto& bus = EventSystemManager::Main();
        bus.Send(level_events::kEndStationPrefix + std::to_string(GameManager::Main().randomMachine));
        bus.Send(level_events::kEnterGameDialogue);
    });
}

void GameController::OpenNewDeviceHelp(int level) {
    auto help = levelHelp.find(level);
    if (help == levelHelp.end()) return;
    // The event name is copied into the lambda, so the delayed send does not need the controller
    // or its map.
    UnitManager::Main().Wait(kHelpDelay, [event = help->second] { EventSystemManager::Main().Send(event); });
}

// Pausing stops game time, and with it physics, routines and tweens.
void GameController::RegisterPause() {
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), core_events::kPause, [] {
        Engine::Current().time.timeScale = 0;
        AudioManager::Main().PauseAll();
    });
    bus.AddEvent(&gameObject(), core_events::kResume, [] {
        // Resuming sets normal speed, whatever the scale was before the pause.
        Engine::Current().time.timeScale = 1;
        AudioManager::Main().PauseAudioPlay();
    });
}

void RegisterGameController() {
    RegisterComponent<GameController>("GameController", {Field("backGrounds", &GameController::backGrounds),
                                                         Field("backGroundRender", &GameController::backGroundRender),
                                                         Field("parallaxPictures", &GameController::parallaxPictures),
                                                         Field("parallaxRows", &GameController::parallaxRows)});
}

}  // namespace rumbler
