#pragma once
// The two benchmarks of a map's levels: each committed winning recording played headless by the
// game binary, and the same recording played in this process with every frame drawn at full HD
// (frame times, the busiest frame).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "level/level_run.h"
#include "level_run_drawn.h"
#include "level_run_timing.h"

namespace rumbler::testing {

// Readies the data folder the map's level at `index` of its runs is played from.
using PrepareLevel = std::function<bool(size_t index, const std::filesystem::path& data)>;

// Registers "BM_<Map>LevelHeadless/<index>" (five runs each) and "BM_<Map>LevelDrawnAtFullHd/<index>"
// (one run) for every run of the map; `map` names it in the figures ("desert").
inline bool RegisterMapLevelBenchmarks(const std::string& prefix, const std::string& map,
                                       std::span<const LevelRun> runs, PrepareLevel prepare) {
    const int last = static_cast<int>(runs.size()) - 1;
    benchmark::RegisterBenchmark((prefix + "LevelHeadless").c_str(),
                                 [=](benchmark::State& state) {
                                     const auto index = static_cast<size_t>(state.range(0));
                                     TimeLevelRun(state, runs[index], map, [&](const std::filesystem::path& before) {
                                         return prepare(index, before);
                                     });
                                 })
        ->DenseRange(0, last)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark((prefix + "LevelDrawnAtFullHd").c_str(),
                                 [=](benchmark::State& state) {
                                     const auto index = static_cast<size_t>(state.range(0));
                                     TimeLevelRunDrawn(state, runs[index], map, [&](const std::filesystem::path& data) {
                                         return prepare(index, data);
                                     });
                                 })
        ->DenseRange(0, last)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}

}  // namespace rumbler::testing
