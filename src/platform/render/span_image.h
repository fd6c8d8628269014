#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/texture.h"

namespace rumbler {

// A picture kept as runs along its rows: transparent pixels are left out, and each run is
// either opaque (copied whole when drawn) or translucent (blended). Pixels are ARGB (SDL's
// ARGB8888) with premultiplied colour, ready for a 32-bit ARGB frame.
class SpanImage {
  public:
    struct Run {
        int32_t x;       // first pixel of the run in its row
        int32_t length;  // pixels
        int32_t offset;  // where its pixels start
        bool opaque;
    };

    // From straight-alpha pixels, top row first.
    SpanImage(const std::vector<Pixel32>& pixels, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The runs of row `row` (0 = top), left to right.
    std::span<const Run> RowRuns(int row) const {
        return {runs_.data() + rowStart_[size_t(row)], size_t(rowStart_[size_t(row) + 1] - rowStart_[size_t(row)])};
    }
    const uint32_t* PixelsOf(const Run& run) const { return pixels_.data() + run.offset; }
    // The longest opaque run of row `row` as [first, end) pixels; empty when it has none.
    std::pair<int, int> WidestOpaque(int row) const { return widestOpaque_[size_t(row)]; }
    // This picture multiplied by `tint` (RGBA bytes, as RenderDevice takes it); with a
    // see-through tint nothing in it is opaque.
    std::shared_ptr<const SpanImage> Tinted(uint32_t tint) const;
    // Memory it holds.
    size_t bytes() const {
        return pixels_.size() * sizeof(uint32_t) + runs_.size() * sizeof(Run) + rowStart_.size() * sizeof(int32_t) +
               widestOpaque_.size() * sizeof(std::pair<int, int>);
    }

  private:
    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::vector<Run> runs_;
    std::vector<int32_t> rowStart_;  // runs of row r: [rowStart_[r], rowStart_[r + 1])
    std::vector<std::pair<int, int>> widestOpaque_;
};

// `src` (premultiplied) over `dst`, all four channels at once, two at a time.
inline uint32_t PremultipliedOver(uint32_t src, uint32_t dst) {
    const uint32_t keep = 255 - (src >> 24);
    uint32_t rb = (dst & 0x00ff00ffu) * keep + 0x00800080u;
    uint32_t ag = ((dst >> 8) & 0x00ff00ffu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return src + (rb | ag);
}

// Puts `count` premultiplied pixels from `in` onto `out`: copied when opaque, else blended over.
void PutPixels(uint32_t* out, const uint32_t* in, int count, bool opaque);

}  // namespace rumbler
