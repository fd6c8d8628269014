/*
 * Turns straight-alpha pixels into rows of opaque and translucent runs with premultiplied ARGB
 * colour, and puts such pixels onto a frame. The constructor goes over the picture twice, first to
 * count and then to fill. Runs find their pixels by offset in one shared array, so a tinted copy
 * rewrites pixel values and opacity but keeps the run layout.
 */
#include "platform/render/span_image.h"

#include <algorithm>
#include <cstring>

namespace rumbler {

namespace {

uint32_t Premultiplied(Pixel32 p) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    auto times = [a = uint32_t(p.a)](uint8_t c) { return (uint32_t(c) * a + 127) / 255; };
    return uint32_t(p.a) << 24 | times(p.r) << 16 | times(p.g) << 8 | times(p.b);
}

// What a pixel does: 0 nothing, 1 covers, 2 blends.
int KindOf(Pixel32 p) {
    return p.a == 0 ? 0 : p.a == 255 ? 1 : 2;
}

}  // namespace

SpanImage::SpanImage(const std::vector<Pixel32>& pixels, int width, int height) : width_(width), height_(height) {
    // Sized exactly, not grown by doubling: copies are much of the game's memory.
    size_t shown = 0, runs = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel32* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const int kind = KindOf(row[x]);
            shown += kind != 0;
            // A run starts at each shown pixel whose left neighbour is of another kind; this has
            // to split rows just as the filling loop below does, or the reserved size is off.
            runs += kind != 0 && (x == 0 || KindOf(row[x - 1]) != kind);
        }
    }
    pixels_.reserve(shown);
    runs_.reserve(runs);
    rowStart_.reserve(size_t(height) + 1);
    widestOpaque_.assign(size_t(height), {0, 0});
    for (int y = 0; y < height; ++y) {
        rowStart_.push_back(int32_t(runs_.size()));
        auto& widest = widestOpaque_[size_t(y)];
        const Pixel32* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width;) {
            const int kind = KindOf(row[x]);
            int end = x + 1;
            while (end < width && KindOf(row[end]) == kind) ++end;
            // The strict comparison keeps the leftmost of equally long runs.
            if (kind == 1 && end - x > widest.second - widest.first) widest = {x, end};
            if (kind != 0) {
                runs_.push_back({x, end - x, int32_t(pixels_.size()), kind == 1});
                for (int i = x; i < end; ++i) pixels_.push_back(Premultiplied(row[i]));
            }
            x = end;
        }
    }
    // Closing entry: RowRuns reads rowStart_[row + 1], for the last row too.
    rowStart_.push_back(int32_t(runs_.size()));
}

void PutPixels(uint32_t* out, const uint32_t* in, int count, bool opaque) {
    if (opaque) {
        std::memcpy(out, in, size_t(count) * sizeof(uint32_t));
        return;
    }
    for (int i = 0; i < count; ++i) out[i] = PremultipliedOver(in[i], out[i]);
}

std::shared_ptr<const SpanImage> SpanImage::Tinted(uint32_t tint) const {
    auto tinted = std::make_shared<SpanImage>(*this);
    // Colours are premultiplied, so each colour channel takes the tint's colour and its alpha.
    const uint32_t ta = tint & 0xff;
    // Each factor is at most 255 * 255, so its product with a channel still fits in 32 bits.
    const uint32_t kr = (tint >> 24) * ta, kg = ((tint >> 16) & 0xff) * ta, kb = ((tint >> 8) & 0xff) * ta;
    constexpr uint32_t kFull = 255 * 255;
    for (uint32_t& p : tinted->pixels_) {
        const uint32_t a = ((p >> 24) * ta + 127) / 255;
        const uint32_t r = (((p >> 16) & 0xff) * kr + kFull / 2) / kFull;
        const uint32_t g = (((p >> 8) & 0xff) * kg + kFull / 2) / kFull;
        const uint32_t b = ((p & 0xff) * kb + kFull / 2) / kFull;
        p = a << 24 | r << 16 | g << 8 | b;
    }
    // A full-alpha tint leaves every pixel's alpha as it was, so the opaque flags still hold.
    // Under a weaker one they must go, or PutPixels would copy pixels that need blending.
    if (ta != 255) {
        for (Run& run : tinted->runs_) run.opaque = false;
        for (auto& widest : tinted->widestOpaque_) widest = {0, 0};
    }
    return tinted;
}

}  // namespace rumbler
