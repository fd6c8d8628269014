#include "platform/render/resample.h"

#include <algorithm>
#include <cmath>

namespace rumbler {

std::vector<Pixel32> Resample(const Texture& source, int x0, int y0, int w, int h, int width, int height) {
    std::vector<Pixel32> out(size_t(width) * size_t(height));
    float sx = float(w) / float(width), sy = float(h) / float(height);
    auto at = [&](int x, int y) {
        return source.RawPixel(std::clamp(x0 + x, 0, source.width() - 1), std::clamp(y0 + y, 0, source.height() - 1));
    };
    for (int y = 0; y < height; ++y) {
        float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.f, float(h - 1));
        int iy = int(fy);
        float ty = fy - float(iy);
        for (int x = 0; x < width; ++x) {
            float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.f, float(w - 1));
            int ix = int(fx);
            float tx = fx - float(ix);
            float acc[4] = {0, 0, 0, 0};
            const Pixel32 p[4] = {at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1)};
            const float wgt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            for (int k = 0; k < 4; ++k) {
                float a = float(p[k].a) * wgt[k];
                acc[0] += float(p[k].r) * a;
                acc[1] += float(p[k].g) * a;
                acc[2] += float(p[k].b) * a;
                acc[3] += a;
            }
            Pixel32& o = out[size_t(y) * size_t(width) + size_t(x)];
            if (acc[3] <= 0) continue;
            o = {uint8_t(std::lround(acc[0] / acc[3])), uint8_t(std::lround(acc[1] / acc[3])),
                 uint8_t(std::lround(acc[2] / acc[3])), uint8_t(std::lround(std::min(acc[3], 255.f)))};
        }
    }
    return out;
}

}  // namespace rumbler

namespace rumbler {

std::vector<Pixel32> ResampleTurned(const Texture& source, int x0, int y0, int w, int h, int width, int height,
                                    float degrees, int& outWidth, int& outHeight) {
    float r = degrees * 3.14159265f / 180.f, c = std::cos(r), s = std::sin(r);
    outWidth = int(std::ceil(std::abs(float(width) * c) + std::abs(float(height) * s)));
    outHeight = int(std::ceil(std::abs(float(width) * s) + std::abs(float(height) * c)));
    std::vector<Pixel32> out(size_t(outWidth) * size_t(outHeight));
    float sx = float(w) / float(width), sy = float(h) / float(height);
    // Texel with transparent black outside the region, premultiplied.
    auto texel = [&](int x, int y, float* p) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        Pixel32 t = source.RawPixel(std::clamp(x0 + x, 0, source.width() - 1), std::clamp(y0 + y, 0, source.height() - 1));
        float a = float(t.a);
        p[0] = float(t.r) * a, p[1] = float(t.g) * a, p[2] = float(t.b) * a, p[3] = a;
    };
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x) {
            // Back into the unturned rectangle (device y runs down, so clockwise uses +s here).
            float dx = float(x) + 0.5f - float(outWidth) / 2, dy = float(y) + 0.5f - float(outHeight) / 2;
            float ux = dx * c + dy * s + float(width) / 2, uy = -dx * s + dy * c + float(height) / 2;
            float fx = ux * sx - 0.5f, fy = uy * sy - 0.5f;
            if (fx < -1 || fy < -1 || fx > float(w) || fy > float(h)) continue;
            int ix = int(std::floor(fx)), iy = int(std::floor(fy));
            float tx = fx - float(ix), ty = fy - float(iy);
            float p[4][4] = {};
            texel(ix, iy, p[0]), texel(ix + 1, iy, p[1]), texel(ix, iy + 1, p[2]), texel(ix + 1, iy + 1, p[3]);
            const float wgt[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            float acc[4] = {};
            for (int k = 0; k < 4; ++k)
                for (int ch = 0; ch < 4; ++ch) acc[ch] += p[k][ch] * wgt[k];
            if (acc[3] <= 0.5f) continue;
            out[size_t(y) * size_t(outWidth) + size_t(x)] = {
                uint8_t(std::lround(acc[0] / acc[3])), uint8_t(std::lround(acc[1] / acc[3])),
                uint8_t(std::lround(acc[2] / acc[3])), uint8_t(std::lround(std::min(acc[3], 255.f)))};
        }
    return out;
}

}  // namespace rumbler
