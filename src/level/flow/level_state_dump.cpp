// Adds the end station (and where it shows on the screen), the repair package, the HUD's gauges,
// the backdrop's pictures and the rain to the --state dump while a driving level runs.
#include "level/flow/game_controller.h"
#include "level/flow/game_end_device.h"
#include "level/flow/game_end_key.h"
#include "level/hud/game_canvas_controller.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/effects/rain.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace rumbler {
namespace {

int ShownCells(const GameObject* row) {
    int shown = 0;
    if (row)
        for (const auto& cell : row->transform().children()) shown += cell->activeSelf() ? 1 : 0;
    return shown;
}

// What the HUD's two gauges show: percentage texts and lit cells.
nlohmann::ordered_json DumpHud(const GameCanvasController& hud) {
    nlohmann::ordered_json j;
    if (const Text* text = hud.fuelText.get()) j["fuel"] = text->text;
    j["fuelCells"] = ShownCells(hud.fuelShow.get());
    if (const Text* text = hud.progressText.get()) j["condition"] = text->text;
    j["conditionCells"] = ShownCells(hud.progressShow.get());
    return j;
}

std::string SpriteOf(const GameObject& o) {
    const SpriteRenderer* render = o.GetComponent<SpriteRenderer>();
    return render ? render->sprite : std::string();
}

// The sky's picture and, per parallax row, the picture of its first piece ("" for a hidden row).
nlohmann::ordered_json DumpBackdrop(const GameController& controller) {
    nlohmann::ordered_json j;
    if (const SpriteRenderer* sky = controller.backGroundRender.get()) j["sky"] = sky->sprite;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    if (const GameObject* parent = controller.parallaxRows.get())
        for (const auto& row : parent->transform().children()) {
            const bool shown = row->activeInHierarchy() && row->transform().childCount() > 0;
            rows.push_back(shown ? SpriteOf(*row->transform().children().front()) : std::string());
        }
    j["rows"] = rows;
    return j;
}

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
    if (const GameCanvasController* hud = GameCanvasController::Main) j["hud"] = DumpHud(*hud);
    if (auto* controller = engine.world.FindComponent<GameController>()) j["backdrop"] = DumpBackdrop(*controller);
    if (const Rain* rain = engine.world.FindComponent<Rain>())
        j["rain"] = {{"look", rain->look}, {"intensity", rain->currentIntensity()}};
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
