// The device showcase through the game's own command line in this process, drawn offscreen at
// 1920 × 1080: for each of the six kinds, played through with the committed keyboard play, the
// slowest frame and the 95th-percentile frame of every animator state it shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "garage/showcase/show_device_anim.h"
#include "platform/anim/animator.h"
#include "platform/app/app_hooks.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/app/engine_system.h"

namespace rumbler {
namespace {

using Clock = std::chrono::steady_clock;

// Draws every frame and notes its wall time under the animator state it showed.
struct ShowcaseFrames : EngineSystem {
    static inline bool enabled = false;
    static inline std::map<std::string, std::vector<double>> byState;
    static inline std::vector<double> firstFrames;  // each run's first frame
    bool first = true;
    Clock::time_point start;

    void BeginFrame() override {
        Engine::Current().drawThisFrame = true;
        start = Clock::now();
    }
    void EndFrame() override {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (std::exchange(first, false)) firstFrames.push_back(ms);
        auto* show = Engine::Current().world.FindComponent<ShowDeviceAnim>(true);
        if (!show || !show->anim) return;
        const std::string& state = show->anim->currentStateName();
        if (!state.empty() && state != "Idle") byState[state].push_back(ms);
    }
};

const bool kHook = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        if (ShowcaseFrames::enabled) engine.System<ShowcaseFrames>();
    });
    return true;
}();

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}

void BM_ShowcaseStatesOffscreen(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto data = std::filesystem::temp_directory_path() / "rumbler-showcase-bench";
    const std::string play = std::string(RUMBLER_TEST_DATA) + "/scripts/showcase_keys.txt";
    ShowcaseFrames::byState.clear();
    ShowcaseFrames::firstFrames.clear();
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        ShowcaseFrames::enabled = true;
        const int status = RunApplication({"--headless", "--scene", "ShowDeviceAnim", "--level", std::to_string(level),
                                           "--seconds", "12", "--input", play, "--data-dir", data.string()});
        ShowcaseFrames::enabled = false;
        if (status != 0) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    double worst = 0;
    for (const auto& [name, ms] : ShowcaseFrames::byState) {
        worst = std::max(worst, *std::max_element(ms.begin(), ms.end()));
        state.counters["p95Ms_" + name.substr(name.size() - 6)] = Percentile(ms, 95);  // 准备, 安装, 完成
    }
    state.counters["worstFrameMs"] = worst;
    state.counters["firstFrameMs"] = Percentile(ShowcaseFrames::firstFrames, 50);
    state.counters["states"] = static_cast<double>(ShowcaseFrames::byState.size());
}
// The content levels whose first win shows a showcase, one per device kind.
BENCHMARK(BM_ShowcaseStatesOffscreen)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(7)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace rumbler
