#include "platform/render/rect_fill.h"

#include <gtest/gtest.h>

#include <random>

namespace rumbler {
namespace {

// Rectangles filled by SDL's software renderer and by FillRectDirect into two frames that start
// alike (every alpha and colour level, so the blend's rounding shows).
TEST(RectFillTest, FilledRectanglesAreSdlsPixels) {
    constexpr int kW = 400, kH = 300;  // the full-frame fill is large enough for bands
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-60, 420), size(-4, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const bool blend : {true, false}) {
        for (SDL_Surface* s : {sdl, ours})
            for (int i = 0; i < kW * kH; ++i)
                static_cast<uint32_t*>(s->pixels)[i] = uint32_t(i % 256) << 24 | uint32_t(i * 7 % 256) << 16 |
                                                       uint32_t(i / 256 % 256) << 8 | uint32_t(255 - i % 256);
        SDL_SetRenderDrawBlendMode(renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        for (int i = 0; i < 40; ++i) {
            // The whole frame first, then fractional corners and sizes, some empty or negative.
            const SDL_FRect rect =
                i == 0 ? SDL_FRect{0, 0, kW, kH} : SDL_FRect{place(random), place(random), size(random), size(random)};
            const Pixel32 colour{uint8_t(byte(random)), uint8_t(byte(random)), uint8_t(byte(random)),
                                 uint8_t(i % 5 == 1   ? 255
                                         : i % 5 == 2 ? 0
                                                      : byte(random))};
            const SDL_Rect clip = i % 3 == 0 ? SDL_Rect{0, 0, kW, kH} : SDL_Rect{13, 9, 250, 180};
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(renderer, &rect);
            SDL_RenderFlush(renderer);
            FillRectDirect(*ours, clip, FilledPixels(rect), colour, blend);
        }
        int differences = 0;
        for (int i = 0; i < kW * kH; ++i)
            differences += static_cast<uint32_t*>(sdl->pixels)[i] != static_cast<uint32_t*>(ours->pixels)[i];
        EXPECT_EQ(differences, 0) << "blend " << blend;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(ours);
}

}  // namespace
}  // namespace rumbler
