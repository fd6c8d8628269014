// Adds the game state to the --state dump.
#include "core/state/game_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/storage/prefs.h"

#include <algorithm>

namespace rumbler {
namespace {

nlohmann::ordered_json DumpGameManager() {
    GameManager& g = GameManager::Main();
    nlohmann::ordered_json j;
    j["selectLevel"] = g.selectLevel;
    j["playerSetLevel"] = g.playerSetLevel();
    // Reads the stored value directly, since nextSetLevel() is not a const query. Without a
    // preference store the 0 is raised to 1, the lowest level shown.
    j["nextSetLevel"] = std::max(1, Engine::Current().prefs ? Engine::Current().prefs->GetInt("NextSetLevel") : 0);
    j["playerInTheCar"] = g.playerInTheCar;
    j["randomMachine"] = g.randomMachine;
    j["showDeviceAnim"] = static_cast<int>(g.showDeviceAnim);
    j["showDeviceAnimName"] = TextName(g.showDeviceAnim);
    j["carColors"] = g.carColors;
    j["setCarColor"] = g.setCarColor;
    j["isDeadForPlayer"] = g.isDeadForPlayer;
    j["isChinese"] = g.isChinese();
    // Created as an object explicitly, because a default json value would be written as null
    // rather than {} when no hook is set. JSON keys are strings, hence the to_string on the hook
    // index.
    nlohmann::ordered_json hooks = nlohmann::ordered_json::object();
    for (auto& [hook, matter] : g.setMatter) hooks[std::to_string(hook)] = matter;
    j["setMatter"] = hooks;
    j["Levels"] = ToJson(g.levels());
    j["getMatters"] = ToJson(g.getMatters());
    return j;
}

}  // namespace

void RegisterGameStateDump() {
    // Registration just queues the hook. GameManager::Main() is first asked when the state writer
    // runs, so the dump shows the values of that moment.
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([](nlohmann::ordered_json& state) { state["game"] = DumpGameManager(); });
    });
}

}  // namespace rumbler
