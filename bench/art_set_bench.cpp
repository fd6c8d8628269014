// The art sets' sampler roads (tests/data/levels/<map>_sampler.json) played as the first level of
// their map through the game's own command line in this process, drawn offscreen at full HD on
// every frame: what a map's art costs a drawn frame. The snow sampler starts in a rain zone, so
// its frames also draw the falling snow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/app_hooks.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/app/engine_system.h"
#include "platform/render/art_library.h"

namespace rumbler {
namespace {

using Clock = std::chrono::steady_clock;

// Draws every headless frame and keeps its wall time.
struct DrawnFrames : EngineSystem {
    static inline bool enabled = false;
    static inline std::vector<double> ms;
    static inline size_t mostArtBytes = 0;
    Clock::time_point start;
    void BeginFrame() override {
        Engine::Current().drawThisFrame = true;
        start = Clock::now();
    }
    void EndFrame() override {
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        mostArtBytes = std::max(mostArtBytes, ArtLibrary::Get().rasterBytes());
    }
};

const bool kHook = [] {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        if (DrawnFrames::enabled) engine.System<DrawnFrames>();
    });
    return true;
}();

struct Sampler {
    const char* map;
    int level;  // the first content level of the map
};
constexpr Sampler kSamplers[] = {{"desert", 16}, {"snow", 31}};

// The game's assets with each sampler as its map's first level, in a folder of their own. Made
// before main: the game reads where its assets are once, when the layers register.
struct SamplerAssets {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "rumbler-art-set-bench";
    SamplerAssets() {
        const std::filesystem::path real = std::filesystem::path(RUMBLER_TEST_DATA) / ".." / ".." / "assets";
        const auto assets = dir / "assets";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(assets / "levels");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "levels")
                std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
        for (const auto& entry : std::filesystem::directory_iterator(real / "levels"))
            if (entry.path().filename() != "desert" && entry.path().filename() != "snow")
                std::filesystem::create_directory_symlink(entry.path(), assets / "levels" / entry.path().filename());
        for (const Sampler& sampler : kSamplers) {
            std::filesystem::create_directories(assets / "levels" / sampler.map);
            std::filesystem::copy_file(
                std::filesystem::path(RUMBLER_TEST_DATA) / "levels" / (sampler.map + std::string("_sampler.json")),
                assets / "levels" / sampler.map / "1.json");
        }
        setenv("RUMBLER_ASSETS", assets.c_str(), 1);
    }
    ~SamplerAssets() { std::filesystem::remove_all(dir); }
};
const SamplerAssets kAssets;

// The `percent`th percentile after the first second (its frames rasterise the art).
double Percentile(std::vector<double> values, int percent) {
    values.erase(values.begin(), values.begin() + std::min<std::ptrdiff_t>(60, std::ssize(values)));
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}

void BM_SamplerDrawnAtFullHd(benchmark::State& state) {
    const Sampler& sampler = kSamplers[state.range(0)];
    state.SetLabel(sampler.map);
    DrawnFrames::enabled = true;
    DrawnFrames::mostArtBytes = 0;
    for (auto _ : state) {
        DrawnFrames::ms.clear();
        const std::vector<std::string> args{"--headless",
                                            "--scene",
                                            "DriveCar",
                                            "--level",
                                            std::to_string(sampler.level),
                                            "--seconds",
                                            "6",
                                            "--data-dir",
                                            (kAssets.dir / "data").string()};
        if (RunApplication(args) != 0) state.SkipWithError("the level run failed");
    }
    DrawnFrames::enabled = false;
    state.counters["medianFrameMs"] = Percentile(DrawnFrames::ms, 50);
    state.counters["p95FrameMs"] = Percentile(DrawnFrames::ms, 95);
    state.counters["maxFrameMs"] = Percentile(DrawnFrames::ms, 100);
    state.counters["artMB"] = double(DrawnFrames::mostArtBytes) / (1 << 20);
}
BENCHMARK(BM_SamplerDrawnAtFullHd)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rumbler
