/*
 * Collects picture draws and paints them into a software frame at Flush, leaving out pixels that
 * later opaque ones hide. FindCovers walks the draws from last to first, clips each and notes for
 * its rows one stretch hidden by what comes after; DrawBand then paints them in the order added,
 * so blending comes out right. Large frames are split into bands of separate rows, which threads
 * can paint without locks because draws_ and covers_ are only read meanwhile.
 */
#include "platform/render/frame_composer.h"

#include <algorithm>

#include "platform/render/parallel_rows.h"

namespace rumbler {

namespace {

// Grows the covered stretch [c.first, c.second) of a row by [a, b) when they touch; otherwise
// keeps the longer of the two (one stretch a row keeps the bookkeeping cheap).
void Cover(std::pair<int, int>& c, int a, int b) {
    if (a >= b) return;
    // Ends that touch count as joined: [0, 10) and [10, 20) become [0, 20), while [0, 10) and [15,
    // 40) leave just [15, 40). Forgetting the shorter one costs some overdraw but hides nothing
    // that should show.
    if (c.first >= c.second || (a <= c.second && b >= c.first)) {
        c.first = c.first >= c.second ? a : std::min(c.first, a);
        c.second = std::max(c.second, b);
    } else if (b - a > c.second - c.first) {
        c = {a, b};
    }
}

// Nearest-pixel scaling of `from` pixels onto `to`: the source pixel of drawn pixel `i`, and
// the first drawn pixel whose source is `s` or later.
int SourceOf(int i, int from, int to) {
    // Samples at the middle of the drawn pixel: 4 pixels onto 8 give sources 0 0 1 1 2 2 3 3, and
    // 4 onto 2 give 1 and 3.
    return int((2 * (long long)i + 1) * from / (2 * (long long)to));
}
int FirstDrawnOf(int s, int from, int to) {
    // Solves SourceOf(i) >= s for the smallest i, rounding up: with 4 pixels onto 8, source 1
    // first shows at (12 + 7) / 8 = 2. As the exact counterpart of SourceOf, it makes the end of
    // one run the start of the next, with no gap or overlap.
    const long long num = 2 * (long long)s * to - from, den = 2 * (long long)from;
    return int(std::max(0LL, num <= 0 ? 0 : (num + den - 1) / den));
}

}  // namespace

void FrameComposer::Add(std::shared_ptr<const SpanImage> image, int x, int y, const SDL_Rect& clip) {
    // Read before the move below, which leaves `image` empty.
    const int width = image->width(), height = image->height();
    draws_.push_back({std::move(image), x, y, clip, width, height});
}

void FrameComposer::AddScaled(std::shared_ptr<const SpanImage> image, int x, int y, int width, int height,
                              const SDL_Rect& clip) {
    if (width <= 0 || height <= 0) return;
    draws_.push_back({std::move(image), x, y, clip, width, height});
}

void FrameComposer::Flush(SDL_Surface& frame) {
    if (draws_.empty()) return;
    const Reach reach = FindCovers(frame.w, frame.h);
    const int top = reach.top, bottom = reach.bottom;
    const long long pixels = reach.pixels;
    // Bands of some 64 000 pixels; less than that is not worth waking other threads for.
    constexpr long long kBandPixels = 1 << 16;
    const int rows = std::max(bottom - top, 0);
    // Goes by the pixels to paint, overlaps counted again, and never gives more bands than rows:
    // 300 000 pixels over 600 rows make 4 bands of 150 rows.
    const int bands = int(std::min<long long>(rows, pixels / kBandPixels));
    if (bands <= 1)
        DrawBand(frame, top, bottom);
    else
        ParallelRows(rows, std::max(1, rows / bands),
                     [&](int first, int end) { DrawBand(frame, top + first, top + end); });
    draws_.clear();
    covers_.clear();
}

FrameComposer::Reach FrameComposer::FindCovers(int frameWidth, int frameHeight) {
    cover_.assign(size_t(frameHeight), {0, 0});
    Reach reach{frameHeight, 0, 0};
    // Going backwards, cover_ holds just what later draws hide when a draw is reached. The test
    // lowers i before the body uses it, so the unsigned index stops at 0 without wrapping.
    for (size_t i = draws_.size(); i-- > 0;) {
        Draw& d = draws_[i];
        d.left = std::max(d.clip.x, std::max(d.x, 0));
        d.right = std::min({d.clip.x + d.clip.w, d.x + d.width, frameWidth});
        d.top = std::max({d.y, d.clip.y, 0});
        d.bottom = std::min({d.y + d.height, d.clip.y + d.clip.h, frameHeight});
        const int imageWidth = d.image->width(), imageHeight = d.image->height();
        const bool scaled = d.width != imageWidth || d.height != imageHeight;
        if (d.left >= d.right || d.top >= d.bottom) {
            // A draw wholly clipped away stays in the list, so its rows are made empty for
            // DrawBand to pass over.
            d.bottom = d.top;
            continue;
        }
        reach.top = std::min(reach.top, d.top);
        reach.bottom = std::max(reach.bottom, d.bottom);
        reach.pixels += (long long)(d.right - d.left) * (d.bottom - d.top);
        const size_t start = covers_.size();
        bool anyCovered = false;
        for (int row = d.top; row < d.bottom; ++row) {
            std::pair<int, int>& c = cover_[size_t(row)];
            anyCovered = anyCovered || c.first < c.second;
            // Noted before this draw adds its own opaque stretch, or the picture would hide
            // itself.
            covers_.push_back(c);
            auto [a, b] = d.image->WidestOpaque(scaled ? SourceOf(row - d.y, imageHeight, d.height) : row - d.y);
            if (scaled && a < b) {
                a = FirstDrawnOf(a, imageWidth, d.width);
                b = FirstDrawnOf(b, imageWidth, d.width);
            }
            // Cut to the clipped area, since pixels that are not painted cannot hide anything.
            Cover(c, std::max(d.x + a, d.left), std::min(d.x + b, d.right));
        }
        // With no row covered, the entries are taken back and DrawRow works with an empty stretch
        // instead.
        if (anyCovered)
            d.covers = start;
        else
            covers_.resize(start);
    }
    return reach;
}

void FrameComposer::DrawBand(SDL_Surface& frame, int firstRow, int endRow) const {
    auto* base = static_cast<uint8_t*>(frame.pixels);
    for (const Draw& d : draws_)
        for (int row = std::max(firstRow, d.top); row < std::min(endRow, d.bottom); ++row)
            DrawRow(d, reinterpret_cast<uint32_t*>(base + size_t(row) * size_t(frame.pitch)), row);
}

// The picture's runs on one frame row, less what is covered.
void FrameComposer::DrawRow(const Draw& d, uint32_t* out, int row) const {
    const std::pair<int, int> covered =
        d.covers == kNoCover ? std::pair{0, 0} : covers_[d.covers + size_t(row - d.top)];
    if (d.width != d.image->width() || d.height != d.image->height()) return DrawScaledRow(d, out, row, covered);
    for (const SpanImage::Run& run : d.image->RowRuns(row - d.y)) {
        const int a = std::max(d.x + run.x, d.left), b = std::min(d.x + run.x + run.length, d.right);
        if (a >= b) continue;
        const uint32_t* in = d.image->PixelsOf(run);
        const int start = d.x + run.x;  // the frame x of the run's first pixel
        auto put = [&](int p, int q) {
            if (p < q) PutPixels(out + p, in + (p - start), q - p, run.opaque);
        };
        if (covered.first >= covered.second || b <= covered.first || a >= covered.second) {
            put(a, b);
        } else {
            // The cover can split a run in two: 10..50 with 20..30 covered leaves 10..20 and
            // 30..50. `put` drops a piece that comes out empty.
            put(a, std::min(b, covered.first));
            put(std::max(a, covered.second), b);
        }
    }
}

void FrameComposer::DrawScaledRow(const Draw& d, uint32_t* out, int row, std::pair<int, int> covered) const {
    const int imageWidth = d.image->width();
    for (const SpanImage::Run& run : d.image->RowRuns(SourceOf(row - d.y, d.image->height(), d.height))) {
        // A run scaled down to less than a pixel may have no drawn pixel at all; then a equals b
        // and `put` does nothing.
        const int a = std::max(d.x + FirstDrawnOf(run.x, imageWidth, d.width), d.left);
        const int b = std::min(d.x + FirstDrawnOf(run.x + run.length, imageWidth, d.width), d.right);
        const uint32_t* in = d.image->PixelsOf(run) - run.x;  // indexed by source column
        auto put = [&](int p, int q) {
            if (p >= q) return;
            // SourceOf stepped along the row without a division a pixel.
            const long long den = 2LL * d.width, step = 2LL * imageWidth;
            const long long start = (2LL * (p - d.x) + 1) * imageWidth;
            // Quotient and remainder of SourceOf for pixel p. With 4 texels onto 8 pixels, den is
            // 16 and step 8: rest runs 4, 12, 20, so source moves on to 1 at the third pixel. When
            // shrinking, the inner loop may pass several texels in one step.
            long long source = start / den, rest = start % den;
            for (int x = p; x < q; ++x) {
                const uint32_t texel = in[source];
                out[x] = run.opaque ? texel : PremultipliedOver(texel, out[x]);
                for (rest += step; rest >= den; rest -= den) ++source;
            }
        };
        if (covered.first >= covered.second || b <= covered.first || a >= covered.second) {
            put(a, b);
        } else {
            put(a, std::min(b, covered.first));
            put(std::max(a, covered.second), b);
        }
    }
}

}  // namespace rumbler
