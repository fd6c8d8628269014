// Content level 1 of node 1, run through the game's own command line in this process:
// the committed winning script played headless (how many times faster than real time, and the
// peak memory), and the same level drawn at full HD on every frame (frame times).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/app_hooks.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/app/engine_system.h"

namespace rumbler {
namespace {

constexpr double kScriptSeconds = 45;

// When switched on, draws every headless frame and keeps each frame's wall time.
struct FrameTimer : EngineSystem {
    static inline bool enabled = false;
    static inline std::vector<double> frameMs;
    std::chrono::steady_clock::time_point start;
    void BeginFrame() override {
        Engine::Current().drawThisFrame = true;
        start = std::chrono::steady_clock::now();
    }
    void EndFrame() override {
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

const bool kTimerHook = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        if (FrameTimer::enabled) engine.System<FrameTimer>();
    });
    return true;
}();

int PlayLevelOne(double seconds) {
    auto data = std::filesystem::temp_directory_path() / "rumbler-level-bench";
    std::filesystem::remove_all(data);
    return RunApplication({"--headless", "--scene", "DriveCar", "--node", "1", "--seed", "7", "--seconds",
                           std::to_string(seconds), "--input", RUMBLER_TEST_DATA "/scripts/level1_win.txt",
                           "--data-dir", data.string()});
}

// Processor time of the whole process (all its threads), seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LevelOneScriptedHeadless(benchmark::State& state) {
    FrameTimer::enabled = false;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuSeconds();
        if (PlayLevelOne(kScriptSeconds) != 0) state.SkipWithError("the level run failed");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += CpuSeconds() - c0;
    }
    const double played = kScriptSeconds * static_cast<double>(state.iterations());
    state.counters["timesRealTime"] = played / wall;
    state.counters["timesRealTimeCpu"] = played / cpu;
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_LevelOneScriptedHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LevelOneDrawnAtFullHd(benchmark::State& state) {
    FrameTimer::enabled = true;
    for (auto _ : state) {
        FrameTimer::frameMs.clear();
        if (PlayLevelOne(25) != 0) state.SkipWithError("the level run failed");  // start, fetch, drive
    }
    FrameTimer::enabled = false;
    auto ms = FrameTimer::frameMs;
    ms.erase(ms.begin(), ms.begin() + std::min<size_t>(ms.size(), 30));  // the first frames load art
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["medianFrameMs"] = ms[ms.size() / 2];
    state.counters["p95FrameMs"] = ms[ms.size() * 95 / 100];
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(BM_LevelOneDrawnAtFullHd)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rumbler
