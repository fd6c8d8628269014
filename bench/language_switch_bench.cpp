// Switching the language live with the settings open over the level's HUD and the help overlay:
// the switch itself (every "cn"/"en" pair follows) and the frame after it, drawn offscreen at
// 1920 × 1080 with the text layout cache empty, so every text now shown is laid out again.
// Budget: 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/settings/game_settings.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/text_cache.h"
#include "platform/scene/templates.h"
#include "platform/storage/prefs.h"
#include "platform/video/offscreen_display.h"
#include "shared/settings/settings_plane.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;

void BM_SwitchLanguageLive(benchmark::State& state) {
    Engine engine;
    {
        OffscreenDisplay display(engine, 1920, 1080);
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
        for (const char* prefab : {"Prefab/Level/GameCanvas", "Prefab/Tutorial/HelpPlane"})
            Templates::Instantiate(prefab);
        GameObject* root = Templates::Instantiate("Prefab/Settings/SettingsPlane");
        root->name = "SettingsPlane";
        engine.RunFrame(kFrame);
        root->GetComponent<SettingsPlane>()->Open();
        settings::SetChinese(true);
        engine.RunFrame(kFrame);  // rasterises the pictures once
        bool chinese = true;
        for (auto _ : state) {
            TextCache::Get().Clear();
            chinese = !chinese;
            auto start = std::chrono::steady_clock::now();
            settings::SetChinese(chinese);
            engine.RunFrame(kFrame);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    engine.world.Clear();
    GameManager::ResetMainForTests();
}
BENCHMARK(BM_SwitchLanguageLive)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace rumbler
