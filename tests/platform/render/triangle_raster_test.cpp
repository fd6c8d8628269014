/*
 * Holds RasterTriangles to the output of SDL's software renderer, pixel by pixel. The fixture
 * keeps one frame for each; DrawBoth sends the same vertices, indices, clip and texture to both,
 * and Differences counts the pixels that disagree. Reset puts both frames back to the starting
 * gradient, which a test needs between pictures so that an earlier mismatch is not counted again.
 * The last test does the same on larger frames of its own, where the work can be split among
 * threads.
 */
#include "platform/render/triangle_raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/render/texture.h"

namespace rumbler {
namespace {

// The same triangles drawn by SDL's software renderer and by RasterTriangles into two frames
// that start alike (a gradient, so blending shows).
class TriangleRasterTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 96, kHeight = 64;
    // The frames are declared before the renderer because it is created on sdlFrame, and members
    // are initialised in this order.
    SDL_Surface* sdlFrame = NewFrame();
    SDL_Surface* ourFrame = NewFrame();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdlFrame);
    Texture texture{7, 5};

    TriangleRasterTest() {
        // Texels of every kind: opaque, see-through, translucent, in different colours.
        for (int y = 0; y < texture.height(); ++y)
            for (int x = 0; x < texture.width(); ++x)
                texture.mutableRows()[size_t(y * texture.width() + x)] = {uint8_t(x * 36), uint8_t(y * 60),
                                                                          uint8_t(255 - x * 20),
                                                                          uint8_t((x + y) % 3 == 0 ? 0
                                                                                  : x % 3 == 2     ? 255
                                                                                               : 90 + 80 * (x % 3))};
        // SDL uses the renderer's blend mode for geometry without a texture; a textured draw takes
        // the mode set on the texture in SdlTexture.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~TriangleRasterTest() override {
        // The renderer draws into sdlFrame, so it goes before the surface does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(sdlFrame);
        SDL_FreeSurface(ourFrame);
    }
    static SDL_Surface* NewFrame() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* p = static_cast<uint32_t*>(s->pixels);
        // The factors keep each channel within a byte: x * 2 ends at 190 and y * 3 at 189.
        // Indexing by kWidth relies on rows without padding, as 4-byte pixels give.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                p[y * kWidth + x] = 0xff000000u | uint32_t(x * 2) << 16 | uint32_t(y * 3) << 8 | 40;
        return s;
    }
    // Uploads the texels as they lie in memory: RGBA32 names the byte order r, g, b, a on every
    // platform, and a row is width * 4 bytes. The caller destroys the texture.
    SDL_Texture* SdlTexture() {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        SDL_UpdateTexture(t, nullptr, texture.rows().data(), texture.width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    // Copies fresh pixels into the existing surfaces instead of replacing them, because the
    // renderer holds on to sdlFrame. Blending is switched off so that the blit is a plain copy.
    void Reset() {
        for (SDL_Surface* frame : {sdlFrame, ourFrame}) {
            SDL_Surface* fresh = NewFrame();
            SDL_SetSurfaceBlendMode(fresh, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(fresh, nullptr, frame, nullptr);
            SDL_FreeSurface(fresh);
        }
    }
    void DrawBoth(bool textured, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                  SDL_Rect clip = {0, 0, kWidth, kHeight}) {
        SDL_Texture* t = textured ? SdlTexture() : nullptr;
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderGeometry(renderer, t, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
        // SDL queues its drawing commands; without the flush the pixels might not be in sdlFrame
        // when Differences reads them.
        SDL_RenderFlush(renderer);
        SDL_DestroyTexture(t);
        RasterTriangles(*ourFrame, clip, textured ? &texture : nullptr, vertices, indices, true);
    }
    // Pixels whose colour differs (a frame's own alpha is never shown).
    int Differences() const {
        int count = 0;
        const auto* a = static_cast<const uint32_t*>(sdlFrame->pixels);
        const auto* b = static_cast<const uint32_t*>(ourFrame->pixels);
        // XOR leaves just the bits that differ, and the mask drops the alpha byte on top.
        for (int i = 0; i < kWidth * kHeight; ++i) count += ((a[i] ^ b[i]) & 0xffffffu) != 0;
        return count;
    }
};

// Shortens the vertex lists below. The default white leaves the texel's colour unchanged, as SDL
// multiplies the two.
SDL_Vertex At(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) {
    return {{x, y}, c, {u, v}};
}

TEST_F(TriangleRasterTest, RandomTrianglesDrawExactlySdlsPicture) {
    // The fixed seed repeats the same triangles on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(5);
    // The ranges reach 20 pixels past the frame on each side, so many triangles cross its edges.
    std::uniform_real_distribution<float> x(-20, kWidth + 20), y(-20, kHeight + 20), uv(0, 1);
    std::uniform_int_distribution<int> byte(0, 255);
    enum class Shade { kWhite, kOneColour, kPerCorner };
    for (const bool textured : {true, false}) {
        for (const Shade shade : {Shade::kWhite, Shade::kOneColour, Shade::kPerCorner}) {
            Reset();
            std::vector<SDL_Vertex> vertices;
            std::vector<int> indices;
            for (int i = 0; i < 60; ++i) {
                const SDL_Color shared{Uint8(byte(random)), Uint8(byte(random)), Uint8(byte(random)),
                                       Uint8(byte(random))};
                // Every third triangle small, as a strip's are.
                const float scale = i % 3 == 0 ? 0.1f : 1.f;
                const float cx = x(random), cy = y(random);
                for (int k = 0; k < 3; ++k) {
                    // Drawn from the generator even when the shade does not use it, so each
                    // triangle takes the same number of random values under every shade.
                    const SDL_Color own{Uint8(byte(random)), Uint8(byte(random)), Uint8(byte(random)),
                                        Uint8(byte(random))};
                    const SDL_Color colour = shade == Shade::kWhite       ? SDL_Color{255, 255, 255, 255}
                                             : shade == Shade::kOneColour ? shared
                                                                          : own;
                    indices.push_back(int(vertices.size()));
                    // A scale of 0.1 pulls each corner towards the centre: with cx = 50 and a
                    // random 60 the corner lands at 51. A scale of 1 keeps the random point.
                    vertices.push_back(At(cx + scale * (x(random) - cx), cy + scale * (y(random) - cy), uv(random),
                                          uv(random), colour));
                }
            }
            // The clip covers x 5 to 88 and y 3 to 57, inside the frame on all sides, so its edges
            // are tested too.
            DrawBoth(textured, vertices, indices, {5, 3, kWidth - 12, kHeight - 9});
            EXPECT_EQ(Differences(), 0) << "textured " << textured << ", shade " << int(shade);
        }
    }
}

TEST_F(TriangleRasterTest, AStripOfAbuttingTrianglesDrawsEachSharedEdgeOnceAsSdlDoes) {
    // A diagonal strip, the rope's shape: its inner edges run through pixel centres.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Nine pairs of vertices make eight segments. For i = 1, n is 2 and the triangles are 0, 1, 2
    // and 1, 3, 2, which share the edge from 1 to 2. A translucent pixel drawn by both would be
    // blended twice and show as a difference.
    for (int i = 0; i <= 8; ++i) {
        const float u = float(i) / 8;
        vertices.push_back(At(4.f + 10.f * float(i), 2.f + 6.f * float(i), u, 0));
        vertices.push_back(At(4.f + 10.f * float(i), 12.f + 6.f * float(i), u, 1));
        if (i > 0) {
            const int n = 2 * i;
            indices.insert(indices.end(), {n - 2, n - 1, n, n - 1, n + 1, n});
        }
    }
    DrawBoth(true, vertices, indices);
    EXPECT_EQ(Differences(), 0);
}

TEST_F(TriangleRasterTest, BadIndicesAndCornersDrawNothing) {
    const std::vector<SDL_Vertex> vertices{At(1, 1, 0, 0), At(50, 1, 1, 0), At(1, 50, 0, 1), At(NAN, 3, 0, 0)};
    // Index 7 is past the last vertex, 3, and -1 is below the first. Vertex 3 has NAN for x, and
    // the last triangle uses vertex 0 twice, so it has no area.
    const std::vector<int> indices{0, 1, 7, 0, -1, 2, 0, 1, 3, 0, 0, 1};  // out of range, not a number, flat
    RasterTriangles(*ourFrame, {0, 0, kWidth, kHeight}, &texture, vertices, indices, true);
    // SDL drew nothing here, so sdlFrame still holds the starting gradient and serves as the
    // expected picture.
    EXPECT_EQ(Differences(), 0);
}

TEST(TriangleRasterBandsTest, AFrameSizedTurnedPictureDrawnInBandsIsSdlsPicture) {
    // Large enough to be drawn on several threads: every band must meet its neighbours exactly.
    constexpr int kW = 640, kH = 400;
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    for (SDL_Surface* s : {sdl, ours})
        for (int i = 0; i < kW * kH; ++i) static_cast<uint32_t*>(s->pixels)[i] = 0xff000000u | uint32_t(i % 251) << 8;
    Texture picture{37, 29};
    // The conversions to a byte wrap at 256, which gives varied colours; every fourth texel is
    // opaque and the others take a varying alpha.
    for (size_t i = 0; i < picture.mutableRows().size(); ++i)
        picture.mutableRows()[i] = {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 3), uint8_t(i % 4 == 0 ? 255 : i * 5)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width(),
                                       picture.height());
    SDL_UpdateTexture(t, nullptr, picture.rows().data(), picture.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A square turned by 17 degrees about the frame's centre, reaching past its edges.
    const std::vector<SDL_Vertex> v{At(170, -90, 0, 0), At(700, 70, 1, 0), At(470, 490, 1, 1), At(-60, 330, 0, 1)};
    // Both triangles share the diagonal from corner 0 to corner 2, so its pixels must be drawn
    // once here as well.
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    // The clip spans x 3 to 632 and y 7 to 395, so the drawn rows do not begin at the top of the
    // frame.
    const SDL_Rect clip{3, 7, kW - 10, kH - 11};
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometry(renderer, t, v.data(), int(v.size()), indices.data(), int(indices.size()));
    SDL_RenderFlush(renderer);
    RasterTriangles(*ours, clip, &picture, v, indices, true);
    int differences = 0;
    for (int i = 0; i < kW * kH; ++i)
        differences +=
            ((static_cast<uint32_t*>(sdl->pixels)[i] ^ static_cast<uint32_t*>(ours->pixels)[i]) & 0xffffffu) != 0;
    EXPECT_EQ(differences, 0);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
}

}  // namespace
}  // namespace rumbler
