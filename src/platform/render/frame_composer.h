#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/span_image.h"

namespace rumbler {

// Pictures drawn straight into a software frame, held back until Flush so that what later
// opaque pictures cover is never drawn: a backdrop behind the ground, the bottoms of hills
// behind nearer hills. Flush draws the rest in order, in bands of rows on several threads.
class FrameComposer {
public:
    // `image` with its top-left corner at (x, y), only inside `clip` (frame pixels).
    void Add(std::shared_ptr<const SpanImage> image, int x, int y, const SDL_Rect& clip);
    bool empty() const { return draws_.empty(); }
    // Draws what was added into `frame` (ARGB8888), and forgets it.
    void Flush(SDL_Surface& frame);

private:
    struct Draw {
        std::shared_ptr<const SpanImage> image;
        int x, y;
        SDL_Rect clip;
        size_t firstPiece = 0, endPiece = 0;
    };
    // A visible stretch of a run.
    struct Piece {
        int row, x, count;
        const uint32_t* pixels;
        bool opaque;
    };
    void FindVisiblePieces(int frameWidth, int frameHeight);
    void DrawBand(SDL_Surface& frame, int firstRow, int endRow) const;

    std::vector<Draw> draws_;
    std::vector<Piece> pieces_;
    // Per frame row, the stretch [coverFrom, coverTo) known to be covered by opaque pixels
    // drawn later.
    std::vector<int> coverFrom_, coverTo_;
};

}  // namespace rumbler
