// Each forest level's committed winning recording played headless by the game binary, after the
// levels before it were won in the same data folder.
#include "level/forest_runs.h"
#include "level_run_timing.h"

namespace rumbler::testing {
namespace {

void BM_ForestLevelHeadless(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    TimeLevelRun(state, kRuns[index], "forest",
                 [index](const std::filesystem::path& before) { return WinInOrder(kRuns, index, before); });
}
BENCHMARK(BM_ForestLevelHeadless)
    ->DenseRange(0, static_cast<int>(std::size(kRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace rumbler::testing
