// The driving scene names a level file in every layout slot; only the content level being played
// is built (platform/scene/level_slots.h).
#include "level/flow/level_files.h"

#include "core/state/game_manager.h"
#include "level/flow/game_controller.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/scene/level_slots.h"

namespace rumbler {

namespace {
const char* const kMapFolders[] = {"forest", "desert", "snow"};
constexpr int kMaps = 3;
}  // namespace

std::optional<std::string> LevelFileOf(int level) {
    if (level < 1 || level > kMaps * GameController::kLevelsPerMap) return std::nullopt;
    return std::string(kMapFolders[GameController::MapIndexOf(level)]) + "/" +
           std::to_string(GameController::LayoutIndexOf(level));
}

// Installed with the game's services, so that nothing asks for the game state before the data
// folder is open.
void RegisterLevelFiles() {
    AppHooks::Get().installServices.push_back([](Engine&) {
        LevelSlots::SetChooser([]() -> std::optional<PlayedLevel> {
            const int level = GameManager::Main().selectLevel;
            std::optional<std::string> path = LevelFileOf(level);
            if (!path) return std::nullopt;
            return PlayedLevel{*path, "content level " + std::to_string(level)};
        });
    });
    AppHooks::Get().validateRun.push_back([](Engine& engine) -> std::string {
        const std::optional<int> level = engine.options.level;
        if (!level || LevelFileOf(*level)) return "";
        return "--level " + std::to_string(*level) + ": there is no content level " + std::to_string(*level) +
               " (content levels are 1 to " + std::to_string(kMaps * GameController::kLevelsPerMap) + ")";
    });
}

}  // namespace rumbler
