/*
 * Fills one rectangle of a 32-bit frame by writing its pixels directly, either as a plain copy or
 * blended over what is there.
 */
#include "platform/render/rect_fill.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/parallel_rows.h"

namespace rumbler {

namespace {

inline uint32_t Times(uint32_t a, uint32_t b) {
    return a * b / 255;
}

}  // namespace

SDL_Rect FilledPixels(const SDL_FRect& rect) {
    return {int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
}

void FillRectDirect(SDL_Surface& frame, const SDL_Rect& clip, const SDL_Rect& rect, Pixel32 colour, bool blend) {
    SDL_Rect area{0, 0, frame.w, frame.h};
    // Past this point area is not empty, so the division by area.w below cannot be by zero.
    if (!SDL_IntersectRect(&area, &clip, &area) || !SDL_IntersectRect(&area, &rect, &area)) return;
    const uint32_t a = colour.a;
    if (blend && a == 0) return;
    const bool copy = !blend || a == 255;
    const uint32_t solid = a << 24 | uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
    // Blending: the colour's share, premultiplied once, plus what is left of each pixel.
    const uint32_t keep = 255 - a, r = Times(colour.r, a), g = Times(colour.g, a), b = Times(colour.b, a);
    auto* base = static_cast<uint8_t*>(frame.pixels);
    // Narrower areas ask for more rows at a time, about 65536 pixels' worth: a width of 1920 gives
    // 34.
    ParallelRows(area.h, std::max(1, 65536 / area.w), [&](int first, int end) {
        for (int y = area.y + first; y < area.y + end; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(frame.pitch)) + area.x;
            if (copy) {
                std::fill(row, row + area.w, solid);
                continue;
            }
            for (int x = 0; x < area.w; ++x) {
                const uint32_t d = row[x];
                // Each sum stays within 255, as the weights a and keep add up to 255 and the
                // products round down, so no channel carries into its neighbour.
                row[x] = (a + Times(keep, d >> 24)) << 24 | (r + Times(keep, d >> 16 & 0xff)) << 16 |
                         (g + Times(keep, d >> 8 & 0xff)) << 8 | (b + Times(keep, d & 0xff));
            }
        }
    });
}

}  // namespace rumbler
