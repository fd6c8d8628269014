// The wrapping rope rebuilt every frame around ten columns (its contact update, strip and mesh,
// then the same drawn into a full-HD frame), and the mechanisms test track played headless from
// its committed script (how many times faster than real time).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mechanisms/mesh/mesh_script.h"
#include "mechanisms/rope/new_rope_end.h"
#include "mechanisms/rope/rope_geometry.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/uv_tiling.h"
#include "platform/video/offscreen_display.h"

namespace rumbler {
namespace {

constexpr int kColumns = 10;

// Processor time of the whole process (all its threads), seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
constexpr double kTrackSeconds = 150;

// A rope from (0, 0) weaving over and under ten columns in a row, each wrapped by about a
// quarter turn, its end held still past the last one.
struct WovenRope {
    Engine engine;
    std::unique_ptr<OffscreenDisplay> display;
    NewRopeEnd* rope = nullptr;

    explicit WovenRope(bool drawn, bool withRope = true) {
        if (drawn) display = std::make_unique<OffscreenDisplay>(engine, 1920, 1080);
        auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
        camera.orthographicSize = 12;
        camera.transform().SetPosition({22, 0, -10});
        GameObject& start = GameObject::Create("起点");
        GameObject& end = GameObject::Create("绳头");
        GameObject& strip = GameObject::Create("绳子");
        strip.AddComponent<MeshRenderer>().texture = "engine/rope";
        rope = &end.AddComponent<NewRopeEnd>();
        rope->ms = Ref<meshScript>(&strip.AddComponent<meshScript>());
        rope->ropeStart = Ref<GameObject>(&start);
        rope->lineWidth = 0.3f;
        end.transform().SetPosition({4.f * (kColumns + 2), 6});
        engine.RunFrame(1.0 / 60);
        if (!withRope) rope->SetEnabled(false), strip.SetActive(false);
        for (int i = 0; i < kColumns; ++i) {
            GameObject& c = GameObject::Create("柱" + std::to_string(i));
            c.SetLayer(NewRopeEnd::kColumnLayer);
            const float side = i % 2 == 0 ? 1.f : -1.f;  // the rope passes above, then below
            const Vec2 centre{4.f * float(i + 1), -side * 1.2f};
            c.transform().SetPosition(centre);
            c.transform().SetLocalScale({1, 1, 1});
            c.AddComponent<CircleCollider>().radius = 1;
            myColumn record(c, v2Tov3(centre + rotateVec2({0, side}, 0.8f * side)));
            record.rad = 1.6f * side;
            record.preTangentWorldPos = v2Tov3(centre + rotateVec2({0, side}, -0.8f * side));
            rope->columns.push_back(record);
        }
        engine.RunFrame(1.0 / 60);
    }
};

void BM_RopeAroundTenColumnsRebuilt(benchmark::State& state) {
    WovenRope w(false);
    size_t vertices = 0;
    for (auto _ : state) {
        w.rope->LateUpdate();
        vertices = w.rope->ms->meshVert.size();
    }
    state.counters["contacts"] = double(w.rope->columns.size() - 1);
    state.counters["vertices"] = double(vertices);
}
BENCHMARK(BM_RopeAroundTenColumnsRebuilt)->Unit(benchmark::kMicrosecond);

// What the mesh renderer does with the rope's strip before handing it to the device: the
// vertices in world space and the strip cut where its texture repeats.
void BM_RopeStripPreparedForDrawing(benchmark::State& state) {
    WovenRope w(false);
    w.rope->LateUpdate();
    const Mesh& mesh = w.rope->ms->filter->mesh;
    size_t pieces = 0;
    for (auto _ : state) {
        std::vector<ClipVertex> vertices(mesh.vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {mesh.vertices[i], {mesh.uv[i].x, 1 - mesh.uv[i].y}, Color::White()};
        std::vector<int> indices = mesh.triangles;
        TileAlongU(vertices, indices);
        pieces = indices.size() / 3;
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["triangles"] = double(pieces);
}
BENCHMARK(BM_RopeStripPreparedForDrawing)->Unit(benchmark::kMicrosecond);

// The rope's frame work and the frame that draws it (camera, clear, the strip) at full HD.
void BM_RopeAroundTenColumnsDrawnFrame(benchmark::State& state) {
    WovenRope w(true);
    for (auto _ : state) w.engine.RunFrame(1.0 / 60);
    state.counters["contacts"] = double(w.rope->columns.size() - 1);
}
BENCHMARK(BM_RopeAroundTenColumnsDrawnFrame)->Unit(benchmark::kMicrosecond);

// The same frame without the rope: the difference to the one above is what drawing the rope costs.
void BM_FullHdFrameWithoutTheRope(benchmark::State& state) {
    WovenRope w(true, false);
    for (auto _ : state) w.engine.RunFrame(1.0 / 60);
}
BENCHMARK(BM_FullHdFrameWithoutTheRope)->Unit(benchmark::kMicrosecond);

void BM_MechanismsTrackScriptedHeadless(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "rumbler-mechanisms-bench";
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = CpuSeconds();
        const int status =
            RunApplication({"--headless", "--scene", "engine/MechanismsTrack", "--level", "5", "--seed", "7",
                            "--seconds", std::to_string(kTrackSeconds), "--input",
                            RUMBLER_TEST_DATA "/scripts/mechanisms_track.txt", "--data-dir", data.string()});
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += CpuSeconds() - c0;
        if (status != 0) state.SkipWithError("the track run failed");
    }
    state.counters["timesRealTime"] = kTrackSeconds * double(state.iterations()) / wall;
    state.counters["timesRealTimeCpu"] = kTrackSeconds * double(state.iterations()) / cpu;
}
BENCHMARK(BM_MechanismsTrackScriptedHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rumbler
