// While progress cannot reach the disk (the store could not be opened, or a save failed), a
// small banner at the top of the screen says so, in the player's language, until saving works
// again. The --state file shows the same as "savingWorks".
#include <algorithm>

#include "core/state/game_manager.h"
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/screen_painter.h"
#include "platform/storage/prefs.h"

namespace rumbler {
namespace {

constexpr int kNoticeLayer = ScreenOverlays::kCanvasLayer + 10;  // above every canvas

bool SavingWorks(const Engine& engine) {
    return !engine.prefs || engine.prefs->savingWorks();
}

void PaintNotice(const Engine& engine, ScreenPainter& painter) {
    if (SavingWorks(engine)) return;
    const Vec2 screen = painter.screenSize();
    const float height = std::max(32.f, screen.y * 0.05f);
    const ScreenRect band{0, screen.y - height, screen.x, height};
    painter.FillRect(band, Color{0.15f, 0.15f, 0.2f, 0.8f});
    TextStyle style;
    style.fontSize = height * 0.55f;
    style.color = Color{1, 0.9f, 0.4f, 1};
    style.wrap = false;
    painter.DrawText(GameManager::Main().isChinese() ? "现在无法保存进度" : "Progress cannot be saved right now", band,
                     style);
}

}  // namespace

void RegisterSavingNotice() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.System<ScreenOverlays>().Add(kNoticeLayer,
                                            [&engine](ScreenPainter& painter) { PaintNotice(engine, painter); });
        engine.stateWriters.push_back(
            [&engine](nlohmann::ordered_json& state) { state["savingWorks"] = SavingWorks(engine); });
    });
}

}  // namespace rumbler
