#pragma once
// Times one level's committed winning recording played in this process with every frame drawn at
// full HD: the median and p99 frame times and the busiest frame once the art has loaded.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "frame_timer.h"
#include "level/level_run.h"
#include "platform/app/application.h"

namespace rumbler::testing {

// `prepare` fills the data folder (the levels before it won) before each run, outside the timing.
inline void TimeLevelRunDrawn(benchmark::State& state, const LevelRun& run, const std::string& name,
                              const std::function<bool(const std::filesystem::path& data)>& prepare) {
    const auto data = std::filesystem::temp_directory_path() / ("rumbler-" + name + "-drawn-bench");
    FrameTimer::enabled = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        if (!prepare(data)) state.SkipWithError("an earlier level failed");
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

}  // namespace rumbler::testing
