// A full-HD offscreen frame with 500 sprites, 50 texts through the screen painter and a
// 200-vertex mesh; and the cost of loading the same art twice (a cache hit).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/art_library.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_device.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/sprite_renderer.h"
#include "platform/video/offscreen_display.h"

namespace rumbler {
namespace {

// `scale` of every sprite (authored sizes are 2 to 3 world units); every `rotatedEvery`th
// sprite is turned.
void BuildBusyScene(Engine& engine, float scale, int rotatedEvery) {
    engine.world.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;
    const char* arts[] = {"engine/sun", "engine/car", "engine/cloud", "engine/stripes"};
    for (int i = 0; i < 500; ++i) {
        auto& o = engine.world.CreateObject("Sprite" + std::to_string(i));
        o.transform().SetLocalPosition({engine.random.Float(-8.5f, 8.5f), engine.random.Float(-4.5f, 4.5f), 0});
        o.transform().SetLocalScale({scale, scale, 1});
        o.transform().SetLocalRotation(i % rotatedEvery == 0 ? engine.random.Float(0, 360) : 0);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = arts[i % 4];
        r.sortingOrder = i % 7;
    }
    auto& mesh = engine.world.CreateObject("Mesh").AddComponent<MeshRenderer>();
    mesh.texture = "engine/rope";
    for (int i = 0; i < 100; ++i) {
        float x = -8 + 0.16f * float(i);
        mesh.mesh.vertices.insert(mesh.mesh.vertices.end(), {{x, 0.2f}, {x, -0.2f}});
        mesh.mesh.uv.insert(mesh.mesh.uv.end(), {{i / 99.f, 1}, {i / 99.f, 0}});
        if (i > 0) {
            int a = i * 2 - 2;
            mesh.mesh.triangles.insert(mesh.mesh.triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [](ScreenPainter& p) {
        TextStyle style;
        style.fontSize = 28;
        for (int i = 0; i < 50; ++i)
            p.DrawText("分数 Score " + std::to_string(i), {float(i % 5) * 380, float(i / 5) * 100, 360, 60}, style);
    });
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_FullHdFrame(benchmark::State& state) {
    Engine engine;
    {
        OffscreenDisplay display(engine, 1920, 1080);
        BuildBusyScene(engine, float(state.range(0)) / 100, int(state.range(1)));
        engine.RunFrame(1.0 / 60);  // loads and rasterises once
        for (auto _ : state) engine.RunFrame(1.0 / 60);
        state.counters["copiesMB"] = double(display.device()->copyBytes()) / (1 << 20);
        state.counters["artMB"] = double(ArtLibrary::Get().rasterBytes()) / (1 << 20);
    }
    state.counters["peakMB"] = PeakMegabytes();
    engine.world.Clear();
}
// Arguments: sprite scale in percent, one sprite in N rotated. 30/10: sprites about 60 to 90
// pixels wide, covering the screen about once, a tenth turned; 40/3: twice the area, a third turned.
BENCHMARK(BM_FullHdFrame)
    ->Args({30, 10})
    ->Args({40, 3})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SameSvgSameSizeIsACacheHit(benchmark::State& state) {
    for (auto _ : state) {
        ArtLibrary art;
        benchmark::DoNotOptimize(art.Load("engine/car", 2));
        benchmark::DoNotOptimize(art.Load("engine/car", 2));
        state.counters["rasterisations"] = art.rasterisations();
        state.counters["cacheHits"] = art.cacheHits();
    }
}
BENCHMARK(BM_SameSvgSameSizeIsACacheHit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumbler
