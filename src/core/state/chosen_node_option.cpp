// --node N and --level N: start as if map node N had been chosen (its content level, as the map
// hands it out) and optionally play another content level there.
#include "core/state/game_manager.h"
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

const bool kInstalled = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        const Options& options = engine.options;
        if (!options.node && !options.level) return;
        GameManager& game = GameManager::Main();
        if (options.node) ChooseNode(game, *options.node);
        if (options.level) game.selectLevel = *options.level;
    });
    return true;
}();

}  // namespace
}  // namespace rumbler
