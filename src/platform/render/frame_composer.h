#pragma once
#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/span_image.h"

namespace rumbler {

// Pictures drawn straight into a software frame, held back until Flush so that what later
// opaque pictures cover is never drawn: a backdrop behind the ground, the bottoms of hills
// behind nearer hills. Flush draws the rest in order, large batches in bands of rows on
// several threads.
class FrameComposer {
  public:
    // `image` with its top-left corner at (x, y), only inside `clip` (frame pixels).
    void Add(std::shared_ptr<const SpanImage> image, int x, int y, const SDL_Rect& clip);
    // The same stretched to `width` × `height` by taking the nearest pixel: a stand-in for a
    // copy at that size still being made.
    void AddScaled(std::shared_ptr<const SpanImage> image, int x, int y, int width, int height, const SDL_Rect& clip);
    bool empty() const { return draws_.empty(); }
    // Draws what was added into `frame` (ARGB8888), and forgets it.
    void Flush(SDL_Surface& frame);

  private:
    static constexpr size_t kNoCover = size_t(-1);
    struct Draw {
        std::shared_ptr<const SpanImage> image;
        int x, y;
        SDL_Rect clip;
        int width = 0, height = 0;                     // as drawn: the image's own size unless scaled
        int left = 0, right = 0, top = 0, bottom = 0;  // frame pixels it may touch
        // Where its rows' covered stretches start in covers_, or kNoCover when nothing later
        // covers any of them.
        size_t covers = kNoCover;
    };
    // The frame rows the pictures touch, and how many pixels at most.
    struct Reach {
        int top, bottom;
        long long pixels;
    };
    // Finds, from the last picture to the first, the stretch of each row that later opaque
    // pictures cover.
    Reach FindCovers(int frameWidth, int frameHeight);
    void DrawBand(SDL_Surface& frame, int firstRow, int endRow) const;
    void DrawRow(const Draw& d, uint32_t* out, int row) const;
    void DrawScaledRow(const Draw& d, uint32_t* out, int row, std::pair<int, int> covered) const;

    std::vector<Draw> draws_;
    std::vector<std::pair<int, int>> covers_;
    // Per frame row, the stretch covered by the pictures looked at so far.
    std::vector<std::pair<int, int>> cover_;
};

}  // namespace rumbler
