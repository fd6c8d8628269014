#include "platform/render/resample.h"

#include <algorithm>
#include <cmath>

#include "platform/render/parallel_rows.h"

namespace rumbler {

namespace {

// Bilinear sums in premultiplied alpha: r, g, b weighted by alpha, then alpha.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;
    void Add(Pixel32 t, float weight) {
        const float alpha = float(t.a) * weight;
        r += float(t.r) * alpha;
        g += float(t.g) * alpha;
        b += float(t.b) * alpha;
        a += alpha;
    }
    // Back to straight alpha, rounded.
    Pixel32 Straight() const {
        const float inv = 1.f / a;
        auto byte = [](float v) { return uint8_t(std::min(v, 255.f) + 0.5f); };
        return {byte(r * inv), byte(g * inv), byte(b * inv), byte(a)};
    }
};

// The region (x0, y0, w, h) of a texture, sampled with transparent black outside it.
class Region {
  public:
    Region(const Texture& source, int x0, int y0, int w, int h)
        : rows_(source.rows().data()), stride_(source.width()), x0_(x0), y0_(y0), w_(w), h_(h) {
        // Texels the region may read without clamping to the texture.
        xEnd_ = std::min(w, source.width() - x0);
        yEnd_ = std::min(h, source.height() - y0);
        width_ = source.width();
        height_ = source.height();
    }

    // The bilinear sample at (fx, fy) in region texels (texel centres at whole numbers).
    Sum Sample(float fx, float fy) const {
        const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
        const float tx = fx - float(ix), ty = fy - float(iy);
        const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
        Sum sum;
        if (x0_ + ix >= 0 && y0_ + iy >= 0 && ix >= 0 && iy >= 0 && ix + 1 < xEnd_ && iy + 1 < yEnd_) {
            const Pixel32* p = rows_ + size_t(y0_ + iy) * size_t(stride_) + size_t(x0_ + ix);
            sum.Add(p[0], w00);
            sum.Add(p[1], w10);
            sum.Add(p[stride_], w01);
            sum.Add(p[stride_ + 1], w11);
            return sum;
        }
        sum.Add(At(ix, iy), w00);
        sum.Add(At(ix + 1, iy), w10);
        sum.Add(At(ix, iy + 1), w01);
        sum.Add(At(ix + 1, iy + 1), w11);
        return sum;
    }

  private:
    Pixel32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
        const int tx = std::clamp(x0_ + x, 0, width_ - 1), ty = std::clamp(y0_ + y, 0, height_ - 1);
        return rows_[size_t(ty) * size_t(stride_) + size_t(tx)];
    }

    const Pixel32* rows_;
    int stride_, x0_, y0_, w_, h_, xEnd_, yEnd_, width_, height_;
};

// Calls `rowAt(y)` for every row of a `width` × `height` picture, in bands of some 16 000
// pixels on the worker threads.
template <class RowAt>
void EachRow(int width, int height, const RowAt& rowAt) {
    ParallelRows(height, std::max(1, 16384 / std::max(width, 1)), [&](int first, int end) {
        for (int y = first; y < end; ++y) rowAt(y);
    });
}

}  // namespace

std::vector<Pixel32> Resample(const Texture& source, int x0, int y0, int w, int h, int width, int height) {
    std::vector<Pixel32> out(size_t(width) * size_t(height));
    if (w == width && h == height && x0 >= 0 && y0 >= 0 && x0 + w <= source.width() && y0 + h <= source.height()) {
        // At its own size every sample falls on one texel: the region as it is, which is far
        // cheaper (a full-screen backdrop's first draw). See-through texels come out as clear.
        EachRow(width, height, [&](int y) {
            const Pixel32* in = source.rows().data() + size_t(y0 + y) * size_t(source.width()) + size_t(x0);
            Pixel32* row = out.data() + size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) row[x] = in[x].a > 0 ? in[x] : Pixel32{};
        });
        return out;
    }
    const Region region(source, x0, y0, w, h);
    const float sx = float(w) / float(width), sy = float(h) / float(height);
    auto rowAt = [&](int y) {
        // Clamped to the region's edge texels, so the picture's own edge is not faded.
        const float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.f, float(h - 1));
        Pixel32* row = out.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.f, float(w - 1));
            const Sum sum = region.Sample(fx, fy);
            if (sum.a > 0) row[x] = sum.Straight();
        }
    };
    EachRow(width, height, rowAt);
    return out;
}

std::vector<Pixel32> ResampleTurned(const Texture& source, int x0, int y0, int w, int h, int width, int height,
                                    float degrees, int& outWidth, int& outHeight) {
    const float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    const int ow = int(std::ceil(std::abs(float(width) * c) + std::abs(float(height) * s)));
    const int oh = int(std::ceil(std::abs(float(width) * s) + std::abs(float(height) * c)));
    std::vector<Pixel32> out(size_t(ow) * size_t(oh));
    const Region region(source, x0, y0, w, h);
    const float sx = float(w) / float(width), sy = float(h) / float(height);
    auto rowAt = [&](int y) {
        Pixel32* row = out.data() + size_t(y) * size_t(ow);
        const float dy = float(y) + 0.5f - float(oh) / 2;
        for (int x = 0; x < ow; ++x) {
            // Back into the unturned rectangle (device y runs down, so clockwise uses +s here).
            const float dx = float(x) + 0.5f - float(ow) / 2;
            const float fx = (dx * c + dy * s + float(width) / 2) * sx - 0.5f;
            const float fy = (-dx * s + dy * c + float(height) / 2) * sy - 0.5f;
            if (fx < -1 || fy < -1 || fx > float(w) || fy > float(h)) continue;
            const Sum sum = region.Sample(fx, fy);
            if (sum.a > 0.5f) row[x] = sum.Straight();
        }
    };
    EachRow(ow, oh, rowAt);
    outWidth = ow;
    outHeight = oh;
    return out;
}

}  // namespace rumbler
