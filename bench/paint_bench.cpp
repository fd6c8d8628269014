// The paint tab's costs on a 1024 x 512 layer: one frame's brush segment at several radii (painting
// holds 60 fps when this stays far below a frame; target 0.5 ms), undoing a 2,000-pixel stroke
// (target 1 ms), and saving a painting: the cut to the shell, the PNG encoding and the atomic
// write (target 150 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/textures/texture_manager.h"
#include "garage/paint/paint_layer.h"
#include "garage/paint/shell_mask.h"
#include "platform/app/engine.h"
#include "platform/render/art_library.h"
#include "platform/storage/files.h"

namespace rumbler {
namespace {

constexpr int kWidth = 1024, kHeight = 512;

// A fast finger: 120 pixels in one frame, across an already painted stroke.
void BM_BrushSegment(benchmark::State& state) {
    PaintLayer layer;
    layer.MakeBlank(kWidth, kHeight);
    layer.radius = static_cast<int>(state.range(0));
    layer.BeginStep();
    int x = 60, flip = 0;
    for (auto _ : state) {
        layer.color = flip ? Pixel32{255, 0, 0, 255} : Pixel32{0, 0, 255, 255};
        layer.Line(x, 200, x + 120, 260);
        x += 120;
        if (x > kWidth - 180) {
            x = 60;
            flip ^= 1;
            layer.BeginStep();
        }
    }
}
BENCHMARK(BM_BrushSegment)->Arg(5)->Arg(12)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_UndoStroke(benchmark::State& state) {
    PaintLayer layer;
    layer.MakeBlank(kWidth, kHeight);
    layer.radius = 5;
    size_t pixels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        layer.BeginStep();
        layer.Line(100, 100, 300, 100);  // about 2,000 pixels at radius 5
        pixels = layer.revocations().front().size();
        state.ResumeTiming();
        layer.Revocation();
    }
    state.counters["strokePixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_UndoStroke)->Unit(benchmark::kMicrosecond);

void BM_SavePainting(benchmark::State& state) {
    Engine engine;
    const auto folder = std::filesystem::temp_directory_path() / "rumbler-paint-bench";
    engine.files = std::make_unique<Files>(folder);
    TextureManager::ResetMainForTests();
    Sprite shell = ArtLibrary::Get().Load("vehicle/shell_forest");
    PaintLayer layer;
    layer.MakeBlank(kWidth, kHeight);
    layer.radius = 20;
    for (int y = 40; y < kHeight; y += 60) layer.Line(10, y, kWidth - 10, y + 30);
    for (auto _ : state) {
        MaskToShell(*layer.texture(), *shell.texture,
                    {shell.rect.width / static_cast<float>(kWidth), shell.rect.height / static_cast<float>(kHeight)});
        benchmark::DoNotOptimize(TextureManager::Main().SaveTexture2D(*layer.texture(), "bench"));
    }
    TextureManager::ResetMainForTests();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SavePainting)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rumbler
