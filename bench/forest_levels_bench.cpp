// Each forest level's committed winning recording played headless by the game binary, after the
// levels before it were won in the same data folder (made once per level, outside the timing):
// how many times faster than real time the level runs, process start included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "level/forest_runs.h"
#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

std::string Command(const ForestRun& r, const std::filesystem::path& data) {
    return "--headless --scene DriveCar --node " + std::to_string(r.node) + " --seed " + std::to_string(r.seed) +
           " --seconds " + std::to_string(r.seconds) + " --input " RUMBLER_TEST_DATA "/scripts/" + r.script +
           " --data-dir " + data.string();
}

void BM_ForestLevelHeadless(benchmark::State& state) {
    const auto index = static_cast<size_t>(state.range(0));
    const ForestRun& run = kRuns[index];
    const auto root = std::filesystem::temp_directory_path() / "rumbler-forest-bench";
    const auto before = root / "before", data = root / "data";
    std::filesystem::remove_all(root);
    for (size_t i = 0; i < index; ++i)
        if (RunGame(Command(kRuns[i], before)).status != 0) state.SkipWithError("an earlier level failed");
    std::vector<double> walls;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        if (std::filesystem::exists(before))
            std::filesystem::copy(before, data, std::filesystem::copy_options::recursive);
        const auto t0 = std::chrono::steady_clock::now();
        if (RunGame(Command(run, data)).status != 0) state.SkipWithError("the level run failed");
        walls.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(walls.begin(), walls.end());
    state.SetLabel("level " + std::to_string(run.level));
    // The slowest, the median and the fastest run, as multiples of real time.
    state.counters["timesRealTimeMin"] = run.seconds / walls.back();
    state.counters["timesRealTimeMedian"] = run.seconds / walls[walls.size() / 2];
    state.counters["timesRealTimeMax"] = run.seconds / walls.front();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ForestLevelHeadless)
    ->DenseRange(0, static_cast<int>(std::size(kRuns)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace rumbler::testing
