// Meshes whose texture u runs past 1 repeat the texture along u.
#include <gtest/gtest.h>

#include "offscreen_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/uv_tiling.h"

namespace rumbler {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST(UvTiling, CutsTrianglesAtWholeUAndShiftsEveryPieceIntoZeroToOne) {
    // A quad 5 units long with u 0 → 2.5, as a strip of two triangles.
    std::vector<ClipVertex> vertices{{{0, 0}, {0, 1}, Color::White()},
                                     {{0, 1}, {0, 0}, Color::White()},
                                     {{5, 0}, {2.5f, 1}, Color::White()},
                                     {{5, 1}, {2.5f, 0}, Color::White()}};
    std::vector<int> indices{3, 2, 0, 3, 0, 1};
    TileAlongU(vertices, indices);
    ASSERT_EQ(indices.size() % 3, 0u);
    float area = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const ClipVertex &a = vertices[size_t(indices[i])], &b = vertices[size_t(indices[i + 1])],
                         &c = vertices[size_t(indices[i + 2])];
        for (const ClipVertex* v : {&a, &b, &c}) {
            EXPECT_GE(v->uv.x, 0);
            EXPECT_LE(v->uv.x, 1);
            // u still follows x, one tile every 2 units, in whichever tile the piece lies.
            const float tile = std::floor((a.position.x + b.position.x + c.position.x) / 3 / 2);
            EXPECT_NEAR(v->uv.x, v->position.x / 2 - tile, 1e-4) << v->position.x;
        }
        const Vec2 ab = b.position - a.position, ac = c.position - a.position;
        area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    }
    EXPECT_NEAR(area, 5, 1e-4) << "the pieces cover the quad exactly";
}

TEST(UvTiling, LeavesMeshesWithinOneTileAlone) {
    std::vector<ClipVertex> vertices{
        {{0, 0}, {0, 0}, Color::White()}, {{1, 0}, {1, 0}, Color::White()}, {{0, 1}, {0, 1}, Color::White()}};
    std::vector<int> indices{0, 1, 2};
    TileAlongU(vertices, indices);
    EXPECT_EQ(vertices.size(), 3u);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
}

// A red-and-blue texture on a strip 8 units long with u 0 → 2 shows red, blue, red, blue.
TEST_F(OffscreenScene, AMeshRepeatsItsTextureWhereURunsPastOne) {
    auto texture = std::make_shared<Texture>(20, 4, kRed);
    for (int x = 10; x < 20; ++x)
        for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, kBlue);
    auto& renderer = engine.world.CreateObject("Strip").AddComponent<MeshRenderer>();
    renderer.textureOverride = texture;
    renderer.mesh.vertices = {{-4, -0.5f}, {-4, 0.5f}, {4, -0.5f}, {4, 0.5f}};
    renderer.mesh.uv = {{0, 0}, {0, 1}, {2, 0}, {2, 1}};
    renderer.mesh.triangles = {3, 2, 0, 3, 0, 1};
    engine.RunFrame(1.0 / 60);
    const float pixelsPerUnit = 108.f / 10;
    const Color expected[] = {kRed, kBlue, kRed, kBlue};
    for (int i = 0; i < 4; ++i) {
        const int x = int(96 + (-3.f + 2.f * float(i)) * pixelsPerUnit);
        ExpectColorNear(Pixel(x, 54), expected[i]);
    }
}

}  // namespace
}  // namespace rumbler
