#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

struct SDL_Rect;
struct SDL_Surface;

namespace rumbler {

// A picture kept as runs along its rows: transparent runs are left out, opaque runs are copied
// whole and only the translucent ones are blended. Pixels are ARGB (SDL's ARGB8888) with
// premultiplied colour. Drawing it into a 32-bit ARGB frame is much cheaper than blending every
// pixel, and bands of rows can be drawn on several threads at once.
class SpanImage {
public:
    // From straight-alpha pixels, top row first.
    SpanImage(const std::vector<Pixel32>& pixels, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytes() const { return pixels_.size() * sizeof(uint32_t) + runs_.size() * sizeof(Run); }

    // Draws the picture with its top-left corner at (x, y) of `frame` (ARGB8888), only inside
    // `clip` (frame pixels) and frame rows [firstRow, endRow).
    void Draw(SDL_Surface& frame, int x, int y, const SDL_Rect& clip, int firstRow, int endRow) const;

private:
    struct Run {
        int32_t x;       // first pixel of the run in its row
        int32_t length;  // pixels
        int32_t offset;  // where its pixels start in pixels_
        bool opaque;
    };
    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::vector<Run> runs_;
    std::vector<int32_t> rowStart_;  // runs of row r: [rowStart_[r], rowStart_[r + 1])
};

}  // namespace rumbler
