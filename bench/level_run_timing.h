#pragma once
// Times one level's committed winning recording played headless by the game binary, from a data
// folder made once outside the timing: how many times faster than real time the level runs,
// process start included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "level/level_run.h"
#include "platform/app/run_binary.h"

namespace rumbler::testing {

inline std::string BenchCommand(const LevelRun& r, const std::filesystem::path& data) {
    return "--headless " + ReplayArgs(r) + " --data-dir " + data.string();
}

// `prepare` fills the folder the level is played from (the levels before it won); each timed
// run plays from a fresh copy of it.
inline void TimeLevelRun(benchmark::State& state, const LevelRun& run, const std::string& name,
                         const std::function<bool(const std::filesystem::path& before)>& prepare) {
    const auto root = std::filesystem::temp_directory_path() / ("rumbler-" + name + "-bench");
    const auto before = root / "before", data = root / "data";
    std::filesystem::remove_all(root);
    if (!prepare(before)) state.SkipWithError("an earlier level failed");
    std::vector<double> walls;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        if (std::filesystem::exists(before))
            std::filesystem::copy(before, data, std::filesystem::copy_options::recursive);
        const auto t0 = std::chrono::steady_clock::now();
        if (RunGame(BenchCommand(run, data)).status != 0) state.SkipWithError("the level run failed");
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

// Wins `runs[0..count)` in `data`, in order.
inline bool WinInOrder(const LevelRun* runs, size_t count, const std::filesystem::path& data) {
    for (size_t i = 0; i < count; ++i)
        if (RunGame(BenchCommand(runs[i], data)).status != 0) return false;
    return true;
}

}  // namespace rumbler::testing
