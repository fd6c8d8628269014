// --node N and --level N: start as if map node N had been chosen (its content level, as the map
// hands it out) and optionally play another content level there. Outside --dev the node must be
// one the player could choose: a map node that is open.
#include "core/state/game_manager.h"
#include "core/state/progression_tables.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"

namespace rumbler {
namespace {

void ChooseNode(GameManager& game, int node) {
    game.SetPlayerSetLevel(node);
    const int finishedAs = game.levels().GetLevel(node).setLevel;
    game.selectLevel = finishedAs != 0 ? finishedAs : game.nextSetLevel();
    game.playerInTheCar = false;
}

// A driving level started straight from the command line by a player who never chose a node
// plays the map's first one.
constexpr const char* kDrivingScene = "DriveCar";
constexpr const char* kShowcaseScene = "ShowDeviceAnim";
constexpr int kFirstNode = 1;

// Why --node cannot be played, or "".
std::string NodeError(const Options& options) {
    if (!options.node || options.dev) return "";
    const int node = *options.node;
    const std::string name = "--node " + std::to_string(node) + ": ";
    if (node > kMapNodeCount)
        return name + "there is no map node " + std::to_string(node) + " (the map has nodes 1 to " +
               std::to_string(kMapNodeCount) + ")";
    if (!GameManager::Main().levels().GetLevel(node).isOpen)
        return name + "map node " + std::to_string(node) + " is not open yet (--dev plays it anyway)";
    return "";
}

}  // namespace

void RegisterChosenNodeOption() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        const Options& options = engine.options;
        const bool driving = options.scene.value_or(AppHooks::Get().firstScene) == kDrivingScene;
        GameManager& game = GameManager::Main();
        if (!NodeError(options).empty()) return;  // refused below, before anything is saved
        if (options.node)
            ChooseNode(game, *options.node);
        else if (driving && game.playerSetLevel() == 0)
            ChooseNode(game, kFirstNode);
        if (options.level) game.selectLevel = *options.level;
        // The showcase started from the command line plays that content level's device.
        if (options.scene == kShowcaseScene)
            if (auto it = game.showDeviceAnims.find(game.selectLevel); it != game.showDeviceAnims.end())
                game.showDeviceAnim = it->second;
    });
    AppHooks::Get().validateRun.push_back([](Engine& engine) { return NodeError(engine.options); });
}

}  // namespace rumbler
