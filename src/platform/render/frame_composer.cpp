#include "platform/render/frame_composer.h"

#include <algorithm>

#include "platform/render/parallel_rows.h"

namespace rumbler {

namespace {

// Grows the covered stretch [from, to) of a row by [a, b) when they touch; otherwise keeps the
// longer of the two (a single stretch a row keeps the bookkeeping cheap).
void Cover(int& from, int& to, int a, int b) {
    if (from >= to || (a <= to && b >= from)) {
        from = from >= to ? a : std::min(from, a);
        to = std::max(to, b);
    } else if (b - a > to - from) {
        from = a;
        to = b;
    }
}

}  // namespace

void FrameComposer::Add(std::shared_ptr<const SpanImage> image, int x, int y, const SDL_Rect& clip) {
    draws_.push_back({std::move(image), x, y, clip});
}

void FrameComposer::Flush(SDL_Surface& frame) {
    if (draws_.empty()) return;
    FindVisiblePieces(frame.w, frame.h);
    int top = frame.h, bottom = 0;
    long long pixels = 0;
    for (const Piece& p : pieces_) {
        top = std::min(top, p.row);
        bottom = std::max(bottom, p.row + 1);
        pixels += p.count;
    }
    // Bands of some 64 000 drawn pixels; less than that is not worth waking other threads for.
    constexpr long long kBandPixels = 1 << 16;
    const int rows = bottom - top;
    const int bands = int(std::min<long long>(rows, pixels / kBandPixels));
    if (bands <= 1) DrawBand(frame, top, bottom);
    else ParallelRows(rows, std::max(1, rows / bands), [&](int first, int end) { DrawBand(frame, top + first, top + end); });
    draws_.clear();
    pieces_.clear();
}

// From the last picture to the first: each keeps the parts of its runs that no later opaque run
// covers, then adds its own opaque runs to the cover.
void FrameComposer::FindVisiblePieces(int frameWidth, int frameHeight) {
    coverFrom_.assign(size_t(frameHeight), 0);
    coverTo_.assign(size_t(frameHeight), 0);
    for (size_t i = draws_.size(); i-- > 0;) {
        Draw& d = draws_[i];
        d.firstPiece = pieces_.size();
        std::vector<Piece>& out = pieces_;
        const int left = std::max(d.clip.x, 0), right = std::min(d.clip.x + d.clip.w, frameWidth);
        const int top = std::max({d.y, d.clip.y, 0});
        const int bottom = std::min({d.y + d.image->height(), d.clip.y + d.clip.h, frameHeight});
        for (int row = top; row < bottom; ++row) {
            int& from = coverFrom_[size_t(row)];
            int& to = coverTo_[size_t(row)];
            const int coveredFrom = from, coveredTo = to;
            for (const SpanImage::Run& run : d.image->RowRuns(row - d.y)) {
                const int a = std::max(d.x + run.x, left), b = std::min(d.x + run.x + run.length, right);
                if (a >= b) continue;
                const uint32_t* pixels = d.image->PixelsOf(run) + (a - d.x - run.x);
                auto keep = [&](int p, int q) {
                    if (p < q) out.push_back({row, p, q - p, pixels + (p - a), run.opaque});
                };
                if (coveredFrom >= coveredTo || b <= coveredFrom || a >= coveredTo) {
                    keep(a, b);
                } else {
                    keep(a, std::min(b, coveredFrom));
                    keep(std::max(a, coveredTo), b);
                }
                if (run.opaque) Cover(from, to, a, b);
            }
        }
        d.endPiece = pieces_.size();
    }
}

void FrameComposer::DrawBand(SDL_Surface& frame, int firstRow, int endRow) const {
    auto* base = static_cast<uint8_t*>(frame.pixels);
    for (const Draw& d : draws_) {
        // A picture's pieces run top row first (the pictures' lists lie last to first).
        auto begin = pieces_.begin() + std::ptrdiff_t(d.firstPiece), end = pieces_.begin() + std::ptrdiff_t(d.endPiece);
        auto it = std::lower_bound(begin, end, firstRow, [](const Piece& p, int row) { return p.row < row; });
        for (; it != end && it->row < endRow; ++it) {
            auto* out = reinterpret_cast<uint32_t*>(base + size_t(it->row) * size_t(frame.pitch));
            PutPixels(out + it->x, it->pixels, it->count, it->opaque);
        }
    }
}

}  // namespace rumbler
