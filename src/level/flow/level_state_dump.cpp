// Adds the end station (and where it shows on the screen) and the repair package to the --state
// dump while a driving level runs.
#include "level/flow/game_end_device.h"
#include "level/flow/game_end_key.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"

namespace rumbler {
namespace {

nlohmann::ordered_json DumpLevel(Engine& engine) {
    nlohmann::ordered_json j;
    if (auto* station = engine.world.FindComponent<GameEndDevice>()) {
        Vec3 p = station->transform().position();
        j["station"] = {p.x, p.y};
        j["gameEnd"] = station->gameEnd;
        // Where the station stands on the screen (pixels from the bottom-left), to tell when a
        // driver first sees it.
        if (const Camera* view = Camera::main()) {
            Vec2 at = view->WorldToScreenPoint(p);
            j["stationOnScreen"] = {at.x, at.y};
        }
    }
    if (auto* package = engine.world.FindComponent<GameEndKey>(true)) {
        Vec3 p = package->transform().position();
        j["package"] = {p.x, p.y};
        j["packageActive"] = package->gameObject().activeInHierarchy();
    }
    return j;
}

}  // namespace

void RegisterLevelStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([&engine](nlohmann::ordered_json& state) {
            nlohmann::ordered_json level = DumpLevel(engine);
            if (!level.empty()) state["level"] = level;
        });
    });
}

}  // namespace rumbler
