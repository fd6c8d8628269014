/*
 * Draws lines and arcs with meshScript and compares the strip it builds, vertex by vertex, with
 * hand-worked values. Drawing calls append vertex pairs to meshVert, matching meshUV entries and
 * two triangles between neighbouring pairs, while offset carries the texture position from one
 * call to the next. Tests call clear() first, then draw, and stroke() last passes the strip to the
 * MeshRenderer on the same object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mechanisms/mesh/mesh_script.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace rumbler::test {
namespace {

constexpr float kPi = 3.14159265f;

class MeshScriptTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so the engine exists before the object and its
    // components are created. Keep it first.
    Engine engine;
    GameObject& object = GameObject::Create("绳子");
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    meshScript& ms = object.AddComponent<meshScript>();

    void SetUp() override { engine.RunFrame(1.0 / 60); }
    // Radius of vertex i around c.
    float RadiusOf(size_t i, Vec2 c) const { return (ms.meshVert[i].xy() - c).Length(); }
};

// The strip is 1 wide, so its edges lie 0.5 to either side, right-hand edge first. The texture
// repeats every 5 units: 10 units give u = 2, a whole number of repeats, which leaves offset at 0.
TEST_F(MeshScriptTest, AStraightLineIsOneQuadAndTheNextLineGoesOnAlongTheTexture) {
    ms.clear();
    ms.moveTo({0, 0});
    ms.lineTo({10, 0, 0});
    ASSERT_EQ(ms.meshVert.size(), 4u);
    EXPECT_EQ(ms.meshVert[0], (Vec3{0, -0.5f, 0}));
    EXPECT_EQ(ms.meshVert[1], (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(ms.meshVert[2], (Vec3{10, -0.5f, 0}));
    EXPECT_EQ(ms.meshVert[3], (Vec3{10, 0.5f, 0}));
    EXPECT_EQ(ms.meshUV[2], (Vec2{2, 0}));
    EXPECT_EQ(ms.meshUV[3], (Vec2{2, 1}));
    EXPECT_EQ(ms.meshTriangles, (std::vector<int>{3, 2, 0, 3, 0, 1}));
    EXPECT_FLOAT_EQ(ms.offset, 0);

    ms.lineTo({12, 0, 0});
    ASSERT_EQ(ms.meshVert.size(), 8u);
    // The second line adds its own pair at x = 10 instead of reusing vertices 2 and 3, because u
    // restarts at 0 here while the old pair holds u = 2.
    EXPECT_EQ(ms.meshVert[4], (Vec3{10, -0.5f, 0}));
    EXPECT_FLOAT_EQ(ms.meshUV[4].x, 0);
    EXPECT_FLOAT_EQ(ms.meshUV[6].x, 0.4f);
    // Same index pattern as the first quad, moved up by the 4 vertices already present.
    EXPECT_EQ(std::vector<int>(ms.meshTriangles.begin() + 6, ms.meshTriangles.end()),
              (std::vector<int>{7, 6, 4, 7, 4, 5}));
    EXPECT_NEAR(ms.offset, 0.4f, 1e-6);
    EXPECT_EQ(ms.pointNum, 8);
}

// Radius 4 over a quarter turn is 2π ≈ 6.28 units long. Rounded up to 7, less 1, that makes six
// inner steps of one unit, each 1/4 = 0.25 radians and 0.2 of u. The end pair then covers the
// remaining 0.28 units, so the arc stops on its angle and not on a whole step.
TEST_F(MeshScriptTest, AQuarterArcHasAPairPerUnitOfLengthAndEndsExactlyOnItsAngle) {
    ms.clear();
    ms.circle({0, 0, 0}, 4, 0, kPi / 2, false);
    ASSERT_EQ(ms.meshVert.size(), 16u);            // first pair, six steps, end pair
    EXPECT_NEAR(RadiusOf(0, {0, 0}), 4.5f, 1e-5);  // outside first: the right of a counter-clockwise run
    EXPECT_NEAR(RadiusOf(1, {0, 0}), 3.5f, 1e-5);
    for (int k = 1; k <= 6; ++k) {
        const Vec3 v = ms.meshVert[size_t(2 * k)];
        EXPECT_NEAR(std::atan2(v.y, v.x), 0.25f * float(k), 1e-5) << k;
        EXPECT_NEAR(ms.meshUV[size_t(2 * k)].x, 0.2f * float(k), 1e-5) << k;
    }
    EXPECT_NEAR(ms.meshVert[14].x, 0, 1e-5);
    EXPECT_NEAR(ms.meshVert[14].y, 4.5f, 1e-5);
    EXPECT_NEAR(ms.meshUV[14].x, 2 * kPi / 5, 1e-5);
    EXPECT_EQ(ms.meshTriangles.size(), 7u * 6u);
}

TEST_F(MeshScriptTest, ArcEdgeCases) {
    // A full counter-clockwise turn closes the ring.
    ms.clear();
    ms.circle({1, 2, 0}, 3, 0, 2 * kPi, false);
    // Length 6π ≈ 18.85 gives 18 steps, so 20 pairs and 40 vertices with the first and end pairs.
    const size_t steps = size_t(std::ceil(2 * kPi * 3)) - 1;
    ASSERT_EQ(ms.meshVert.size(), 2 * (steps + 2));
    EXPECT_NEAR(ms.meshVert.back().x, ms.meshVert[1].x, 1e-4);
    EXPECT_NEAR(ms.meshVert.back().y, ms.meshVert[1].y, 1e-4);

    // Clockwise: the inner radius comes first.
    ms.clear();
    ms.circle({0, 0, 0}, 4, kPi / 2, 0, true);
    EXPECT_NEAR(RadiusOf(0, {0, 0}), 3.5f, 1e-5);
    // Vertex 2 opens the second pair. One unit along radius 4 turns it back 0.25 radians from π/2,
    // still on the inner edge.
    EXPECT_NEAR(ms.meshVert[2].x, 3.5f * std::cos(kPi / 2 - 0.25f), 1e-4);

    // Clockwise with equal angles has no length: only its first pair.
    ms.clear();
    ms.circle({0, 0, 0}, 2, 1, 1, true);
    EXPECT_EQ(ms.meshVert.size(), 2u);
    EXPECT_TRUE(ms.meshTriangles.empty());
    EXPECT_FLOAT_EQ(ms.offset, 0);

    // Counter-clockwise with equal angles counts as a whole turn and says so.
    Log::SetCapture(true);
    ms.clear();
    ms.circle({0, 0, 0}, 2, 1, 1, false);
    // Lines are taken before capture is switched off, and the checks come after, so a failing
    // ASSERT cannot leave capture on for later tests.
    auto lines = Log::TakeCapturedLines();
    Log::SetCapture(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::Error);
    EXPECT_EQ(lines[0].second.rfind("cirLength:", 0), 0u) << lines[0].second;
    // A whole turn at radius 2 is 4π ≈ 12.57 units: 12 steps, hence 14 pairs and 28 vertices.
    EXPECT_EQ(ms.meshVert.size(), 2 * (size_t(std::ceil(4 * kPi)) - 1 + 2));
}

TEST_F(MeshScriptTest, TheTextureRunsOnAcrossArcsAndLinesAndClearStartsAgain) {
    ms.clear();
    ms.moveTo({0, 0});
    ms.lineTo({3, 0, 0});                         // u 0 → 0.6
    ms.circle({3, 2, 0}, 2, -kPi / 2, 0, false);  // π units: u 0.6 → 0.6 + π/5
    const float arcEnd = 0.6f + kPi / 5;
    EXPECT_NEAR(ms.meshUV[4].x, 0.6f, 1e-5);
    EXPECT_NEAR(ms.meshUV[ms.meshUV.size() - 1].x, arcEnd, 1e-5);
    // Within the arc u runs past 1, up to about 1.228, but offset keeps just the part inside one
    // repeat, about 0.228.
    EXPECT_NEAR(ms.offset, std::fmod(arcEnd * 5, 5.f) / 5, 1e-5);
    ms.clear();
    EXPECT_TRUE(ms.meshVert.empty() && ms.meshUV.empty() && ms.meshTriangles.empty());
    EXPECT_EQ(ms.pointNum, 0);
    EXPECT_EQ(ms.startPos, (Vec3{}));
}

// meshVert stays in world coordinates, and the renderer's mesh is relative to the object: the
// corner at (100, 4.5) becomes (0, -0.5) for an object at (100, 5).
TEST_F(MeshScriptTest, StrokeHandsTheStripToTheMeshWhereverTheDrawerStands) {
    object.transform().SetPosition({100, 5});
    ms.clear();
    ms.moveTo({100, 5});
    ms.lineTo({110, 5, 0});
    ms.stroke();
    ASSERT_EQ(renderer.mesh.vertices.size(), 4u);
    EXPECT_EQ(renderer.mesh.vertices[0], (Vec2{0, -0.5f}));
    EXPECT_EQ(renderer.mesh.vertices[3], (Vec2{10, 0.5f}));
    EXPECT_EQ(renderer.mesh.triangles, ms.meshTriangles);
    EXPECT_EQ(renderer.mesh.uv, ms.meshUV);
    ms.clear();
    // Stroking an empty strip must replace the earlier mesh, otherwise the old line would stay on
    // the renderer.
    ms.stroke();
    EXPECT_TRUE(renderer.mesh.vertices.empty());
}

}  // namespace
}  // namespace rumbler::test
