// Level files: a 15-minute level (3,000 placed objects, 500 hill points) parsed, expanded and
// built at once; the same level loaded in the background as the driving scene loads it, with its
// longest frame; the level's first second once the game switches it on; and the asset check over
// 45 such levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/app/engine.h"
#include "platform/scene/asset_check.h"
#include "platform/scene/content_library.h"
#include "platform/scene/level_expand.h"
#include "platform/scene/level_slots.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/tree_builder.h"

namespace rumbler {
namespace {

constexpr int kHillPoints = 500, kProps = 2000, kDecor = 1000;  // 3,000 placed objects
constexpr float kLength = 8100;                                 // world units: 15 minutes at 9 units a second

nlohmann::json LongLevel() {
    nlohmann::json points = nlohmann::json::array();
    for (int i = 0; i < kHillPoints; ++i) {
        const float x = kLength * static_cast<float>(i) / (kHillPoints - 1);
        points.push_back({x, (i % 7) * 0.3f});
    }
    const char* prefabs[] = {"Fuel/Small", "Fuel/Medium", "Fuel/Large", "SpecialFuel/2"};
    const char* decor[] = {"tree", "bush", "flowers", "rock"};
    nlohmann::json props = nlohmann::json::array(), art = nlohmann::json::array();
    for (int i = 0; i < kProps; ++i)
        props.push_back({{"prefab", prefabs[i % 4]}, {"x", 4 + i * (kLength - 8) / kProps}, {"above", 0.4}});
    for (int i = 0; i < kDecor; ++i) art.push_back({{"art", decor[i % 4]}, {"x", 3 + i * (kLength - 6) / kDecor}});
    return {{"art", "forest"},
            {"ground", {{"points", points}}},
            {"ends", {{"left", {{"wall", 6}}}, {"right", {{"wall", 6}}}}},
            {"start", 10},
            {"station", kLength - 30},
            {"props", props},
            {"decor", art}};
}

// The game's art, templates and layers, and `levels` copies of the long level.
std::filesystem::path MakeAssets(const std::string& name, int levels) {
    const std::filesystem::path real(RUMBLER_SOURCE_ASSETS);
    auto dir = std::filesystem::temp_directory_path() / ("rumbler-level-bench-" + name) / "assets";
    std::filesystem::remove_all(dir.parent_path());
    std::filesystem::create_directories(dir / "scenes");
    for (const char* folder : {"art", "prefabs", "config"})
        std::filesystem::create_directory_symlink(real / folder, dir / folder);
    std::filesystem::create_directories(dir / "levels");
    std::filesystem::create_directory_symlink(real / "levels" / "art", dir / "levels" / "art");
    const std::string text = LongLevel().dump(1);
    const char* maps[] = {"forest", "desert", "snow"};
    for (int i = 0; i < levels; ++i) {
        std::filesystem::create_directories(dir / "levels" / maps[i / 15]);
        std::ofstream(dir / "levels" / maps[i / 15] / (std::to_string(i % 15 + 1) + ".json")) << text;
    }
    std::ofstream(dir / "scenes" / "Drive.json")
        << R"({"objects": [{"name": "关卡", "children": [{"name": "森林", "children": [{"name": "0"}, {"level": "forest/1"}]}]}]})";
    return dir;
}

const std::filesystem::path& OneLevel() {
    static const std::filesystem::path dir = MakeAssets("one", 1);
    return dir;
}

// Read, expand and build the whole tree at once (a fresh library each time, so the parse counts).
void BM_LoadFifteenMinuteLevel(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        ContentLibrary library(OneLevel());
        ErrorSink errors;
        LoadedLevel level = LoadLevel(library, "forest/1", "1", errors);
        GameObject& holder = engine.world.CreateObject("holder");
        holder.SetActive(false);
        TreeBuilder builder(engine.world, library, errors);
        builder.AddTemplate(level.tree, holder);
        builder.RunAll();
        builder.ResolveReferences();
        benchmark::DoNotOptimize(engine.world.objectCount());
        state.PauseTiming();
        engine.world.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFifteenMinuteLevel)->Unit(benchmark::kMillisecond);

// A scene holding the level in a layout slot, loaded in the background at the default 4 ms
// budget as a window loads the driving scene: the longest frame and the loader's time in all.
void BM_BackgroundLoadOfALevelLongestFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double longest = 0, total = 0;
    LevelSlots::SetChooser([] { return std::optional<PlayedLevel>({"forest/1", "content level 1"}); });
    for (auto _ : state) {
        Engine engine;
        ContentLibrary library(OneLevel());
        engine.world.SetSceneBuilder([&](World& w, const std::string& n) { BuildSceneFromFile(w, n, library); });
        auto& loader = engine.System<SceneLoader>();
        loader.budget.stepsPerFrame = 0;
        loader.LoadSceneAsync("Drive", library);
        while (engine.world.activeSceneName() != "Drive") {
            auto t0 = Clock::now();
            loader.BeginFrame();
            if (loader.isDone()) engine.world.ApplyPendingScene();  // the switch, at the end of that frame
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            longest = std::max(longest, ms);
            total += ms;
        }
        state.PauseTiming();
        engine.world.Clear();
        state.ResumeTiming();
    }
    LevelSlots::SetChooser({});
    state.counters["longest_frame_ms"] = longest;
    state.counters["loader_ms_per_load"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BackgroundLoadOfALevelLongestFrame)->Unit(benchmark::kMillisecond);

// The level coming to life as the game starts it: its layout switched on (every object awakes and
// starts, its bodies join the physics world), then its first second of frames, the longest
// reported. The level's 2,000 props are fuel cubes that fall onto the road and come to rest.
void BM_StartOfAFifteenMinuteLevel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point since) {
        return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
    };
    double longest = 0, switchOn = 0, settled = 0;
    LevelSlots::SetChooser([] { return std::optional<PlayedLevel>({"forest/1", "content level 1"}); });
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        ContentLibrary library(OneLevel());
        BuildSceneFromFile(engine.world, "Drive", library);
        GameObject* layout = engine.world.Find("关卡/森林/1");
        if (!layout) {
            state.SkipWithError("the level's layout was not built");
            break;
        }
        state.ResumeTiming();
        auto frameStart = Clock::now();
        layout->SetActive(true);
        switchOn = std::max(switchOn, ms(frameStart));
        for (int frame = 0; frame < 60; ++frame) {
            if (frame > 0) frameStart = Clock::now();
            engine.RunFrame(1.0 / 60);
            const double took = ms(frameStart);  // the first frame includes the switch-on
            longest = std::max(longest, took);
            if (frame == 59) settled = std::max(settled, took);
        }
        state.PauseTiming();
        engine.world.Clear();
        state.ResumeTiming();
    }
    LevelSlots::SetChooser({});
    state.counters["switch_on_ms"] = switchOn;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frame_60_ms"] = settled;
}
BENCHMARK(BM_StartOfAFifteenMinuteLevel)->Unit(benchmark::kMillisecond);

// --check-assets over 45 fifteen-minute levels (and the scenes and templates of the folder).
void BM_CheckFortyFiveLevels(benchmark::State& state) {
    static const std::filesystem::path dir = MakeAssets("all", 45);
    for (auto _ : state) {
        AssetCheckReport report = CheckAssetFolder(dir);
        if (!report.errors.empty() || report.levels != 45)
            state.SkipWithError(report.errors.empty() ? "not 45 levels" : report.errors.front().c_str());
    }
}
BENCHMARK(BM_CheckFortyFiveLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace rumbler
