// Each desert level's committed winning recording played headless by the game binary, from a data
// folder where the forest is won and the desert levels before it were won; and the same recording
// played in this process with every frame drawn at full HD (frame times, the busiest frame).
#include <algorithm>
#include <string>
#include <vector>

#include "frame_timer.h"
#include "level/desert_runs.h"
#include "level/forest_won.h"
#include "level_run_timing.h"
#include "platform/app/application.h"

namespace rumbler::testing {
namespace {

// The folder a desert level is played from: the forest won, then the desert levels before it.
bool PrepareDesert(size_t index, const std::filesystem::path& data) {
    SeedForestWins(data);
    return WinInOrder(kDesertRuns, index, data);
}

void BM_DesertLevelHeadless(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    TimeLevelRun(state, kDesertRuns[index], "desert",
                 [index](const std::filesystem::path& before) { return PrepareDesert(index, before); });
}
BENCHMARK(BM_DesertLevelHeadless)
    ->DenseRange(0, static_cast<int>(std::size(kDesertRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_DesertLevelDrawnAtFullHd(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    const LevelRun& run = kDesertRuns[index];
    const auto data = std::filesystem::temp_directory_path() / "rumbler-desert-drawn-bench";
    FrameTimer::enabled = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        if (!PrepareDesert(index, data)) state.SkipWithError("an earlier level failed");
        FrameTimer::frameMs.clear();
        state.ResumeTiming();
        if (RunApplication({"--headless", "--scene", "DriveCar", "--node", std::to_string(run.node), "--seed",
                            std::to_string(run.seed), "--seconds", std::to_string(run.seconds), "--input",
                            std::string(RUMBLER_TEST_DATA "/scripts/") + run.script, "--data-dir", data.string()}) != 0)
            state.SkipWithError("the level run failed");
    }
    FrameTimer::enabled = false;
    std::filesystem::remove_all(data);
    const auto& ms = FrameTimer::frameMs;
    state.SetLabel("level " + std::to_string(run.level));
    state.counters["medianFrameMs"] = Percentile(ms, 30, 50);
    state.counters["p99FrameMs"] = Percentile(ms, 30, 99);
    // The busiest frame once the first frames have loaded the art.
    state.counters["maxFrameMs"] = ms.size() > 30 ? *std::max_element(ms.begin() + 30, ms.end()) : 0;
}
BENCHMARK(BM_DesertLevelDrawnAtFullHd)
    ->DenseRange(0, static_cast<int>(std::size(kDesertRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace rumbler::testing
