// The frame that opens a help page, and the frame that shows the longest dialogue line in full,
// at full HD, with the text layout cache empty so every text is laid out in that frame. Pictures
// are rasterised before timing (the art library keeps them), as they are after the first open.
// Budget: 16 ms a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/text_cache.h"
#include "platform/scene/templates.h"
#include "platform/storage/prefs.h"
#include "platform/video/offscreen_display.h"
#include "shared/ui/canvas_button.h"
#include "tutorial/help/help_plane.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;

// Seconds of one engine frame.
double TimedFrame(Engine& engine) {
    auto start = std::chrono::steady_clock::now();
    engine.RunFrame(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Prepare(Engine& engine, bool chinese) {
    engine.prefs = Prefs::InMemory();
    GameManager::ResetMainForTests();
    GameManager::Main().SetChinese(chinese);
}

// Arguments: Chinese (1) or English (0); the page, 0 = home, then the devices in table order.
void BM_OpenHelpPage(benchmark::State& state) {
    Engine engine;
    {
        OffscreenDisplay display(engine, 1920, 1080);
        Prepare(engine, state.range(0) == 1);
        GameObject* root = Templates::Instantiate("Prefab/Tutorial/HelpPlane");
        HelpPlane& help = *root->GetComponent<HelpPlane>();
        engine.RunFrame(kFrame);
        const std::string page =
            state.range(1) == 0 ? HelpPlane::kHomePage : HelpPlane::kDevicePages[size_t(state.range(1) - 1)];
        help.OpenPlane(page);
        engine.RunFrame(kFrame);  // rasterises the page's pictures once
        for (auto _ : state) {
            root->ComponentAt<CanvasButton>("HelpTip/close")->onClick();
            engine.RunFrame(kFrame);
            TextCache::Get().Clear();
            help.OpenPlane(page);
            state.SetIterationTime(TimedFrame(engine));
        }
    }
    engine.world.Clear();
}
BENCHMARK(BM_OpenHelpPage)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The longest line of the dialogue table (the sail's second follow-up line in both languages),
// shown whole by a tap while it types. Arguments: Chinese (1) or English (0).
void BM_ShowLongestDialogueLine(benchmark::State& state) {
    Engine engine;
    {
        OffscreenDisplay display(engine, 1920, 1080);
        Prepare(engine, state.range(0) == 1);
        GameObject* root = Templates::Instantiate("Prefab/Tutorial/TalkTip");
        CanvasButton& bubble = *root->ComponentAt<CanvasButton>("Tip/talkTip");
        engine.RunFrame(kFrame);
        for (auto _ : state) {
            engine.prefs->DeleteAll();
            EventSystemManager::Main().Send("展示对话_风帆装置后续");
            bubble.onClick();  // the first line whole
            bubble.onClick();  // the second, longest line starts typing
            engine.RunFrame(kFrame);
            TextCache::Get().Clear();
            bubble.onClick();  // and shows whole
            state.SetIterationTime(TimedFrame(engine));
        }
    }
    engine.world.Clear();
}
BENCHMARK(BM_ShowLongestDialogueLine)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumbler
