// The engine test scene written as a scene file must draw like the one built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_files.h"
#include "platform/video/offscreen_display.h"

namespace rumbler {
namespace {

constexpr int kWidth = 480, kHeight = 270;  // pixels, the 16:9 of the reference layout
constexpr int kColumns = 48, kRows = 27;    // sample grid: a sample every 10 pixels, at each cell's centre
constexpr int kFrames = 30;                 // 0.5 s at the headless 1/60 s
constexpr float kTolerance = 0.04f;         // per channel, 0..1: about 10 of 255
// Seeded smoke and the same text path match exactly today; this leaves room for an edge pixel or
// two. A missing or misplaced object, even the small label, differs in more samples.
constexpr int kAllowedMismatches = 2;

struct Shot {
    std::vector<Color> samples;      // row by row from the bottom-left
    std::optional<ScreenRect> rope;  // the rope's pixel box, when it draws
};

Vec2 SamplePoint(int column, int row) {
    return {(column + 0.5f) * kWidth / kColumns, (row + 0.5f) * kHeight / kRows};
}

// Builds `scene` (a code scene or a scene file) into a fresh seeded engine and samples frame kFrames.
Shot Render(const std::string& scene) {
    Options options;
    options.headless = true;
    options.seed = 20240611;
    Engine engine(options);
    auto display = std::make_unique<OffscreenDisplay>(engine, kWidth, kHeight);
    engine.input.SetScreenSize(display->size());
    engine.world.SetSceneBuilder([](World& world, const std::string& name) {
        auto& code = AppHooks::Get().codeScenes;
        if (auto it = code.find(name); it != code.end())
            it->second(world, name);
        else
            BuildSceneFromFile(world, name);
    });
    engine.world.RequestScene(scene);
    engine.world.ApplyPendingScene();
    for (int i = 0; i < kFrames; ++i) {
        engine.input.BeginFrame();
        engine.RunFrame(1.0 / 60);
    }
    Shot shot;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            Vec2 p = SamplePoint(column, row);
            shot.samples.push_back(display->PixelAt(int(p.x), int(p.y)));
        }
    GameObject* rope = engine.world.Find("Rope");
    Vec2 min, max;
    if (rope && rope->GetComponent<MeshRenderer>()->WorldBounds(min, max)) {
        Vec2 a = Camera::main()->WorldToScreenPoint({min.x, min.y, 0});
        Vec2 b = Camera::main()->WorldToScreenPoint({max.x, max.y, 0});
        shot.rope = ScreenRect{a.x, a.y, b.x - a.x, b.y - a.y};
    }
    engine.world.Clear();
    display.reset();
    return shot;
}

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

std::string Describe(Color c) {
    std::ostringstream out;
    out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return out.str();
}

TEST(SceneFileScreenshot, EngineTestFileDrawsLikeTheEngineTestSceneBuiltInCode) {
    Shot code = Render("EngineTest");
    Shot file = Render("engine/EngineTestFile");
    ASSERT_EQ(code.samples.size(), file.samples.size());

    ASSERT_TRUE(code.rope) << "the code scene's rope draws";
    ASSERT_TRUE(file.rope) << "the file's rope (a mesh written as scene data) draws";

    int compared = 0, notSky = 0;
    std::vector<std::string> mismatches;
    const Color sky = code.samples.back();  // the top-right corner is open sky
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            Vec2 p = SamplePoint(column, row);
            const Color& want = code.samples[size_t(row * kColumns + column)];
            const Color& got = file.samples[size_t(row * kColumns + column)];
            ++compared;
            if (!Near(want, sky)) ++notSky;
            if (!Near(want, got))
                mismatches.push_back("(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + "): code " +
                                     Describe(want) + ", file " + Describe(got));
        }
    // A blank or sky-only frame would match trivially; the scene covers much of the screen.
    EXPECT_GT(notSky, compared / 3) << "the code scene drew little besides the sky";
    std::string listed;
    for (const auto& m : mismatches) listed += "\n  " + m;
    EXPECT_LE(int(mismatches.size()), kAllowedMismatches)
        << mismatches.size() << " of " << compared << " samples differ:" << listed;
}

}  // namespace
}  // namespace rumbler
