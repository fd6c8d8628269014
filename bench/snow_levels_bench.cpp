// Each snow level's committed winning recording played headless by the game binary, from a data
// folder where the forest and the desert are won and the snow levels before it were won; and the same recording
// played in this process with every frame drawn at full HD (frame times, the busiest frame).
#include "level/forest_won.h"
#include "level/snow_runs.h"
#include "level_run_drawn.h"
#include "level_run_timing.h"

namespace rumbler::testing {
namespace {

// The folder a snow level is played from: the forest and the desert won, then the snow levels
// before it.
bool PrepareSnow(size_t index, const std::filesystem::path& data) {
    SeedDesertWins(data);
    return WinInOrder(kSnowRuns, index, data);
}

void BM_SnowLevelHeadless(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    TimeLevelRun(state, kSnowRuns[index], "snow",
                 [index](const std::filesystem::path& before) { return PrepareSnow(index, before); });
}
BENCHMARK(BM_SnowLevelHeadless)
    ->DenseRange(0, static_cast<int>(std::size(kSnowRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_SnowLevelDrawnAtFullHd(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    TimeLevelRunDrawn(state, kSnowRuns[index], "snow",
                      [index](const std::filesystem::path& data) { return PrepareSnow(index, data); });
}
BENCHMARK(BM_SnowLevelDrawnAtFullHd)
    ->DenseRange(0, static_cast<int>(std::size(kSnowRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace rumbler::testing
