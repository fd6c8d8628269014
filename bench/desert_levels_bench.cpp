// Each desert level's committed winning recording played headless by the game binary, from a data
// folder where the forest is won and the desert levels before it were won.
#include "level/desert_runs.h"
#include "level/forest_won.h"
#include "level_run_timing.h"

namespace rumbler::testing {
namespace {

void BM_DesertLevelHeadless(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    TimeLevelRun(state, kDesertRuns[index], "desert", [index](const std::filesystem::path& before) {
        SeedForestWins(before);
        return WinInOrder(kDesertRuns, index, before);
    });
}
BENCHMARK(BM_DesertLevelHeadless)
    ->DenseRange(0, static_cast<int>(std::size(kDesertRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace rumbler::testing
