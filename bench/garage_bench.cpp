// The garage scene through the game's own command line in this process: entering it from a
// driving level (from the start of the scene load to the first drawn frame of the garage with its
// 45 map buttons), a frame of the map while a finger drags it (drawn offscreen at 1920 × 1080),
// and the garage in a 1920 × 1080 window (the time between frames; needs a display).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/app_hooks.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/app/engine_system.h"
#include "platform/scene/scene_loader.h"

namespace rumbler {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Draws every frame and notes, per frame, its wall time, its start, the scene it ended in and
// whether a scene load was under way.
struct GarageFrames : EngineSystem {
    struct Frame {
        Clock::time_point start;
        double ms = 0;
        std::string scene;
        bool loading = false;
    };
    static inline bool enabled = false;
    static inline std::vector<Frame> frames;
    Clock::time_point start;

    void BeginFrame() override {
        Engine::Current().drawThisFrame = true;
        start = Clock::now();
    }
    void EndFrame() override {
        Engine& engine = Engine::Current();
        frames.push_back(
            {start, Ms(Clock::now() - start), engine.world.activeSceneName(), engine.System<SceneLoader>().loading()});
    }
};

const bool kHook = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        if (GarageFrames::enabled) engine.System<GarageFrames>();
    });
    return true;
}();

std::filesystem::path Folder() {
    auto dir = std::filesystem::temp_directory_path() / "rumbler-garage-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

int Run(std::vector<std::string> args, const std::string& script) {
    const auto dir = Folder();
    std::filesystem::remove_all(dir / "data");
    { std::ofstream(dir / "input.txt") << script; }
    args.insert(args.end(),
                {"--seed", "7", "--input", (dir / "input.txt").string(), "--data-dir", (dir / "data").string()});
    GarageFrames::frames.clear();
    GarageFrames::enabled = true;
    const int status = RunApplication(args);
    GarageFrames::enabled = false;
    return status;
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}

// The pause menu's "Yes" in level 1 leads to the garage: from the first frame with the load under
// way to the end of the first frame the garage drew.
void BM_EnterGarageFromALevel(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        if (Run({"--headless", "--scene", "DriveCar", "--node", "1", "--seconds", "3"},
                "0.5 tap BackBtn\n1.0 tap BackMenuPlane/Tip/Yes\n") != 0) {
            state.SkipWithError("the run failed");
            return;
        }
        const auto& f = GarageFrames::frames;
        auto loadStart = std::find_if(f.begin(), f.end(), [](const auto& x) { return x.loading; });
        auto garage = std::find_if(f.begin(), f.end(), [](const auto& x) { return x.scene == "House"; });
        if (loadStart == f.end() || garage == f.end()) {
            state.SkipWithError("the garage was not reached");
            return;
        }
        times.push_back(Ms(garage->start - loadStart->start) + garage->ms);
    }
    state.counters["loadToFirstFrameMs"] = Percentile(times, 50);
}
BENCHMARK(BM_EnterGarageFromALevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// A drag from right to left and back, over and over, on the open map.
std::string DragScript(double from, double until) {
    std::ostringstream s;
    s << "0.3 key space down\n0.35 key space up\n0.5 tap BackMap\n";  // the key item hung first
    bool left = true;
    for (double t = from; t + 1.1 < until; t += 1.2, left = !left) {
        s << t << " mouse 1500 540 down\n";
        for (int i = 1; i <= 50; ++i)
            s << t + 0.02 * i << " mouse " << (left ? 1500 - 24 * i : 300 + 24 * i) << " 540 move\n";
        s << t + 1.05 << " mouse " << (left ? 300 : 1500) << " 540 up\n";
        if (!left) s << t + 1.06 << " mouse 1500 540 move\n";
    }
    return s.str();
}

void BM_MapFrameWhileScrolling(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        if (Run({"--headless", "--scene", "House", "--seconds", "12"}, DragScript(1.5, 12)) != 0) {
            state.SkipWithError("the run failed");
            return;
        }
        const auto& f = GarageFrames::frames;
        // from the second drag on: the first one rasterises the map's art at its size
        for (size_t i = 60 * 3; i < f.size(); ++i) ms.push_back(f[i].ms);
    }
    state.counters["medianFrameMs"] = Percentile(ms, 50);
    state.counters["p95FrameMs"] = Percentile(ms, 95);
    state.counters["maxFrameMs"] = Percentile(ms, 100);
}
BENCHMARK(BM_MapFrameWhileScrolling)->Unit(benchmark::kMillisecond)->Iterations(1);

// The garage in a 1920 × 1080 window, paced by the frame clock and the display.
void BM_GarageInAWindow(benchmark::State& state) {
    std::vector<double> gaps;
    for (auto _ : state) {
        if (Run({"--scene", "House", "--seconds", "8", "--window", "1920x1080"}, "") != 0) {
            state.SkipWithError("no window could be opened");
            return;
        }
        const auto& f = GarageFrames::frames;
        for (size_t i = 31; i < f.size(); ++i) gaps.push_back(Ms(f[i].start - f[i - 1].start));
    }
    if (gaps.size() < 60) {
        state.SkipWithError("no window was shown: this needs a display");
        return;
    }
    const double late =
        static_cast<double>(std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 1000.0 / 60 * 1.5; }));
    state.counters["medianIntervalMs"] = Percentile(gaps, 50);
    state.counters["p95IntervalMs"] = Percentile(gaps, 95);
    state.counters["lateFrames%"] = 100 * late / static_cast<double>(gaps.size());
}
BENCHMARK(BM_GarageInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rumbler
