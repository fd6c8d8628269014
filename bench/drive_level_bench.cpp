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

#include "frame_timer.h"
#include "platform/app/application.h"

namespace rumbler {
namespace {

constexpr double kScriptSeconds = 45;

int PlayLevelOne(double seconds, bool inAWindow = false) {
    auto data = std::filesystem::temp_directory_path() / "rumbler-level-bench";
    std::filesystem::remove_all(data);
    std::vector<std::string> args{"--scene",    "DriveCar",
                                  "--node",     "1",
                                  "--seed",     "7",
                                  "--seconds",  std::to_string(seconds),
                                  "--input",    RUMBLER_TEST_DATA "/scripts/level1_win.txt",
                                  "--data-dir", data.string()};
    if (inAWindow)
        args.insert(args.end(), {"--window", "1920x1080"});
    else
        args.insert(args.begin(), "--headless");
    return RunApplication(args);
}

// Processor time of the whole process (all its threads), seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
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
    state.counters["medianFrameMs"] = Percentile(FrameTimer::frameMs, 30, 50);
    state.counters["p95FrameMs"] = Percentile(FrameTimer::frameMs, 30, 95);
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["artMB"] = double(FrameTimer::mostArtBytes) / (1 << 20);
    state.counters["copiesMB"] = double(FrameTimer::mostCopyBytes) / (1 << 20);
}
BENCHMARK(BM_LevelOneDrawnAtFullHd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same in a 1920 × 1080 window, paced by the game's frame clock and the display: the time
// between frames, and the share of frames that missed a 60 Hz refresh. Needs a display (run it
// under xvfb-run on a machine without one).
void BM_LevelOneInAWindow(benchmark::State& state) {
    FrameTimer::enabled = true;
    for (auto _ : state) {
        FrameTimer::intervalMs.clear();
        if (PlayLevelOne(25, true) != 0) state.SkipWithError("no window could be opened");
    }
    FrameTimer::enabled = false;
    const auto& gaps = FrameTimer::intervalMs;
    if (gaps.size() <= 30) {
        state.SkipWithError("no window was shown: this needs a display");
        return;
    }
    const double late = static_cast<double>(
        std::count_if(gaps.begin() + 30, gaps.end(), [](double ms) { return ms > 1000.0 / 60 * 1.5; }));
    state.counters["medianIntervalMs"] = Percentile(gaps, 30, 50);
    state.counters["p95IntervalMs"] = Percentile(gaps, 30, 95);
    state.counters["lateFrames%"] = 100 * late / static_cast<double>(gaps.size() - 30);
}
BENCHMARK(BM_LevelOneInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rumbler
