// Each desert level's committed winning recording played headless by the game binary, from a data
// folder where the forest is won and the desert levels before it were won; and the same recording
// played in this process with every frame drawn at full HD (frame times, the busiest frame).
#include "level/desert_runs.h"
#include "level/forest_won.h"
#include "level_run_drawn.h"
#include "level_run_timing.h"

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
    TimeLevelRunDrawn(state, kDesertRuns[index], "desert",
                      [index](const std::filesystem::path& data) { return PrepareDesert(index, data); });
}
BENCHMARK(BM_DesertLevelDrawnAtFullHd)
    ->DenseRange(0, static_cast<int>(std::size(kDesertRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace rumbler::testing
