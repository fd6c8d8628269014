// Loading a scene file of 2,000 objects with 6,000 components: the whole parse and build, and
// the longest frame of a background load at the default budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/scene/content_library.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"

namespace rumbler {
namespace {

struct BenchBody : Component {
    float mass = 1;
    Vec2 velocity;
    bool kinematic = false;
};
struct BenchSprite : Component {
    std::string sprite;
    int sortingOrder = 0;
    Color color;
};
struct BenchLink : Component {
    Ref<GameObject> target;
    std::vector<float> weights;
};
const bool kBody = (RegisterComponent<BenchBody>(
                        "BenchBody", {Field("mass", &BenchBody::mass), Field("velocity", &BenchBody::velocity),
                                      Field("kinematic", &BenchBody::kinematic)}),
                    true);
const bool kSprite = (RegisterComponent<BenchSprite>("BenchSprite", {Field("sprite", &BenchSprite::sprite),
                                                                     Field("sortingOrder", &BenchSprite::sortingOrder),
                                                                     Field("color", &BenchSprite::color)}),
                      true);
const bool kLink = (RegisterComponent<BenchLink>(
                        "BenchLink", {Field("target", &BenchLink::target), Field("weights", &BenchLink::weights)}),
                    true);

constexpr int kGroups = 100, kPerGroup = 19;  // 100 groups of 1 + 19 objects = 2,000 objects

nlohmann::json MakeObject(const std::string& name, int i) {
    return {{"name", name},
            {"layer", i % 32},
            {"transform", {{"position", {i * 0.5, i % 7, 0}}, {"rotation", i % 360}, {"scale", {1, 1}}}},
            {"components",
             {{{"type", "BenchBody"}, {"mass", 1 + i % 5}, {"velocity", {0.5, -1}}},
              {{"type", "BenchSprite"},
               {"sprite", "forest/tree" + std::to_string(i % 9)},
               {"sortingOrder", i % 4},
               {"color", "#88cc44"}},
              {{"type", "BenchLink"}, {"target", "@/组0/物体0"}, {"weights", {0.1, 0.2, 0.3}}}}}};
}

std::filesystem::path WriteBigScene() {
    auto dir = std::filesystem::temp_directory_path() / "rumbler-scene-bench";
    std::filesystem::create_directories(dir / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    int i = 0;
    for (int g = 0; g < kGroups; ++g) {
        nlohmann::json group = MakeObject("组" + std::to_string(g), i++);
        for (int k = 0; k < kPerGroup; ++k) group["children"].push_back(MakeObject("物体" + std::to_string(k), i++));
        objects.push_back(group);
    }
    std::ofstream(dir / "scenes/Big.json") << nlohmann::json{{"objects", objects}}.dump(2);
    return dir;
}

const std::filesystem::path& BigSceneDir() {
    static const std::filesystem::path dir = WriteBigScene();
    return dir;
}

// Parse and build at once (a fresh library each time, so the parse is counted).
void BM_ParseAndBuild2000Objects(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        ContentLibrary library(BigSceneDir());
        BuildSceneFromFile(engine.world, "Big", library);
        benchmark::DoNotOptimize(engine.world.objectCount());
        state.PauseTiming();
        engine.world.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ParseAndBuild2000Objects)->Unit(benchmark::kMillisecond);

// A background load with the default 4 ms budget: the frames that build (frames that only wait
// for the parsing thread cost nothing and are not counted), the median and the longest of them.
// The longest is sensitive to a busy machine: a frame preempted mid-step runs over.
void BM_BackgroundLoadLongestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double longest = 0, frames = 0, total = 0;
    std::vector<double> building;
    for (auto _ : state) {
        Engine engine;
        ContentLibrary library(BigSceneDir());
        engine.world.SetSceneBuilder([&](World& w, const std::string& n) { BuildSceneFromFile(w, n, library); });
        auto& loader = engine.System<SceneLoader>();
        loader.LoadSceneAsync("Big", library);
        int n = 0;
        while (engine.world.activeSceneName() != "Big") {
            auto t0 = Clock::now();
            loader.BeginFrame();  // the loader's share of a frame
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            longest = std::max(longest, ms);
            total += ms;
            if (ms > 0.1) building.push_back(ms);
            if (loader.isDone()) engine.world.ApplyPendingScene();  // the switch, as at a frame's end
            if (ms > 0.1) ++n;
        }
        frames += n;
        state.PauseTiming();
        engine.world.Clear();
        state.ResumeTiming();
    }
    std::nth_element(building.begin(), building.begin() + building.size() / 2, building.end());
    state.counters["median_frame_ms"] = building.empty() ? 0 : building[building.size() / 2];
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["loader_ms_per_load"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BackgroundLoadLongestFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumbler
