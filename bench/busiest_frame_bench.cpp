// Every content level's busiest drawn frame at 1920 × 1080 offscreen. For each level file that has
// a committed winning recording, a data folder is made where the levels before it are won (the
// forest's written as won, the desert's and the snow's played); then the recording is replayed drawing every
// sixth frame, each drawn twice more (its copies then made), to find the frame slowest to draw;
// then it is replayed again, drawing every frame from two seconds before that frame, and the frame
// is drawn once as played and kRedraws times more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "level/desert_runs.h"
#include "level/forest_runs.h"
#include "level/forest_won.h"
#include "level/snow_runs.h"
#include "level_run_timing.h"
#include "platform/app/app_hooks.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/app/engine_system.h"
#include "platform/render/art_library.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"

namespace rumbler::testing {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A map's committed recordings and how a data folder for one of them is made: the forest's
// earlier levels are written as won, the desert's are played after the forest is written as won,
// the snow's after the forest and the desert are written as won.
// A map's level file k holds content level firstLevel + k.
struct MapRuns {
    const char* map;
    int firstLevel;
    std::span<const LevelRun> runs;
    bool (*prepare)(size_t index, const std::filesystem::path& data);
};
const MapRuns kMaps[] = {
    {"forest", 0, kRuns,
     [](size_t index, const std::filesystem::path& data) {
         SeedForestWins(data, index);
         return true;
     }},
    {"desert", 15, kDesertRuns,
     [](size_t index, const std::filesystem::path& data) {
         SeedForestWins(data);
         return WinInOrder(kDesertRuns, index, data);
     }},
    {"snow", 30, kSnowRuns,
     [](size_t index, const std::filesystem::path& data) {
         SeedDesertWins(data);
         return WinInOrder(kSnowRuns, index, data);
     }},
};

constexpr int kSampleEvery = 6;   // frames, while looking for the busiest one
constexpr int kWarmFrames = 120;  // frames drawn before it, as a window draws them
constexpr int kRedraws = 40;      // timed draws of the busiest frame

// The frame hook: draws the frames asked for, notes each drawn frame's item count, and at the
// busiest frame times it and its redraws.
struct BusiestFrameProbe : EngineSystem {
    enum class Mode { Off, Find, Time };
    static inline Mode mode = Mode::Off;
    static inline long long target = 0;        // Time: the frame to time
    static inline long long busiestFrame = 0;  // Find: the result
    static inline double busiestMs = 0;        // Find: its drawing cost
    static inline int busiestDrawn = 0;
    static inline double playedMs = 0;                   // Time: the frame as played
    static inline std::vector<double> redrawMs, warmMs;  // Time: its redraws, the frames before it
    static inline size_t artBytes = 0, copyBytes = 0;
    Clock::time_point start;

    static void Reset(Mode m) {
        mode = m;
        busiestMs = 0;
        redrawMs.clear();
        warmMs.clear();
        playedMs = 0;
    }
    void BeginFrame() override {
        Engine& engine = Engine::Current();
        const long long frame = engine.time.frameCount;
        engine.drawThisFrame =
            mode == Mode::Find ? frame % kSampleEvery == 0 : frame >= target - kWarmFrames && frame <= target;
        start = Clock::now();
    }
    void EndFrame() override {
        Engine& engine = Engine::Current();
        if (!engine.drawThisFrame) return;
        const double ms = MsSince(start);
        auto& render = engine.System<RenderSystem>();
        const long long frame = engine.time.frameCount;
        if (mode == Mode::Find) {
            // The frame's own drawing cost, its copies made: the faster of two more draws.
            double cost = 1e9;
            for (int i = 0; i < 2; ++i) {
                const auto t0 = Clock::now();
                render.Render();
                cost = std::min(cost, MsSince(t0));
            }
            if (cost > busiestMs) {
                busiestMs = cost;
                busiestFrame = frame;
            }
            return;
        }
        if (frame < target) {
            warmMs.push_back(ms);
            return;
        }
        playedMs = ms;
        for (int i = 0; i < kRedraws; ++i) {
            const auto t0 = Clock::now();
            render.Render();
            redrawMs.push_back(MsSince(t0));
        }
        busiestDrawn = render.lastFrame().drawn;
        artBytes = ArtLibrary::Get().rasterBytes();
        copyBytes = render.device() ? render.device()->copyBytes() : 0;
    }
};

const bool kProbeHook = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        if (BusiestFrameProbe::mode != BusiestFrameProbe::Mode::Off) engine.System<BusiestFrameProbe>();
    });
    return true;
}();

int Play(const LevelRun& r, const std::filesystem::path& data) {
    return RunApplication({"--headless", "--scene", "DriveCar", "--node", std::to_string(r.node), "--seed",
                           std::to_string(r.seed), "--seconds", std::to_string(r.seconds), "--input",
                           std::string(RUMBLER_TEST_DATA "/scripts/") + r.script, "--data-dir", data.string()});
}

double PercentileOf(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}

// The process's peak resident memory in MB since the last ResetPeakMemory.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_BusiestFrame(benchmark::State& state, const MapRuns& map, size_t index) {
    const LevelRun& run = map.runs[index];
    const auto root = std::filesystem::temp_directory_path() / "rumbler-busiest-frame-bench";
    const auto before = root / "before", data = root / "data";
    std::filesystem::remove_all(root);
    if (!map.prepare(index, before)) state.SkipWithError("an earlier level failed");
    auto fresh = [&] {
        std::filesystem::remove_all(data);
        if (std::filesystem::exists(before))
            std::filesystem::copy(before, data, std::filesystem::copy_options::recursive);
    };
    fresh();
    BusiestFrameProbe::Reset(BusiestFrameProbe::Mode::Find);
    if (Play(run, data) != 0) state.SkipWithError("the level run failed");
    const long long busiest = BusiestFrameProbe::busiestFrame;
    std::vector<double> played, redraws, warm;
    double peak = 0;
    for (auto _ : state) {
        fresh();
        ResetPeakMemory();
        BusiestFrameProbe::Reset(BusiestFrameProbe::Mode::Time);
        BusiestFrameProbe::target = busiest;
        if (Play(run, data) != 0) state.SkipWithError("the level run failed");
        peak = std::max(peak, PeakMegabytes());
        played.push_back(BusiestFrameProbe::playedMs);
        redraws.insert(redraws.end(), BusiestFrameProbe::redrawMs.begin(), BusiestFrameProbe::redrawMs.end());
        warm.insert(warm.end(), BusiestFrameProbe::warmMs.begin(), BusiestFrameProbe::warmMs.end());
    }
    BusiestFrameProbe::mode = BusiestFrameProbe::Mode::Off;
    std::filesystem::remove_all(root);
    state.SetLabel(std::string(map.map) + " " + std::to_string(run.level) + ", frame " + std::to_string(busiest) +
                   " (" + std::to_string(double(busiest) / 60).substr(0, 5) + " s)");
    state.counters["drawn"] = BusiestFrameProbe::busiestDrawn;
    state.counters["minMs"] = redraws.empty() ? 0 : *std::min_element(redraws.begin(), redraws.end());
    state.counters["medianMs"] = PercentileOf(redraws, 50);
    state.counters["p95Ms"] = PercentileOf(redraws, 95);
    state.counters["asPlayedMs"] = PercentileOf(played, 50);  // the frame in the replay, copies made then included
    state.counters["before2sP95Ms"] = PercentileOf(warm, 95);
    state.counters["peakMB"] = peak;
    state.counters["artMB"] = double(BusiestFrameProbe::artBytes) / (1 << 20);
    state.counters["copiesMB"] = double(BusiestFrameProbe::copyBytes) / (1 << 20);
}

// One benchmark per content level file; a level without a committed recording is reported.
const bool kRegistered = [] {
    const std::filesystem::path levels = RUMBLER_TEST_DATA "/../../assets/levels";
    for (const MapRuns& map : kMaps) {
        std::vector<int> present;
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(levels / map.map, ec))
            if (file.path().extension() == ".json")
                present.push_back(map.firstLevel + std::atoi(file.path().stem().string().c_str()));
        std::sort(present.begin(), present.end());
        for (const int level : present) {
            const auto it =
                std::find_if(map.runs.begin(), map.runs.end(), [&](const LevelRun& r) { return r.level == level; });
            const std::string name = std::string("BM_BusiestFrame/") + map.map + "/" + std::to_string(level);
            if (it == map.runs.end()) {
                benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& s) {
                    s.SkipWithError("no committed recording for this level");
                    for (auto _ : s) {
                    }
                });
                continue;
            }
            const size_t index = size_t(it - map.runs.begin());
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&map, index](benchmark::State& s) { BM_BusiestFrame(s, map, index); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    return true;
}();

}  // namespace
}  // namespace rumbler::testing
