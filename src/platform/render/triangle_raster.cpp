#include "platform/render/triangle_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/parallel_rows.h"
#include "platform/render/texture.h"

namespace rumbler {
namespace {

// A corner in half pixels (pixel centres fall on odd numbers) with its texel and colour.
struct Corner {
    int64_t x, y;
    int64_t u, v;
    SDL_Color color;
};

// Far enough off the frame for any triangle that shows; keeps the arithmetic in range.
constexpr float kFar = float(1 << 20);

// floor(n / d) for d > 0, through a floating-point quotient (far cheaper than a 64-bit integer
// division, and this runs a few times a row) corrected to the exact one.
int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = int64_t(double(n) / double(d));  // truncated: corrected below
    while (n - q * d < 0) --q;
    while (n - q * d >= d) ++q;
    return q;
}

// floor(n / d) (d > 0) while n grows by a fixed step a pixel: quotient and remainder carried along,
// so no pixel divides.
struct Stepper {
    int64_t q = 0, r = 0, dq = 0, dr = 0, d = 1;
    void Start(int64_t n, int64_t step, int64_t divisor) {
        d = divisor;
        dq = FloorDiv(step, d);
        dr = step - dq * d;
        StartAt(n);
    }
    // The same steps from another start.
    void StartAt(int64_t n) {
        q = FloorDiv(n, d);
        r = n - q * d;
    }
    void Next() {
        r += dr;
        const int64_t carry = r >= d;  // no branch: texels and colours change unpredictably
        q += dq + carry;
        r -= d & -carry;
    }
};

int64_t Cross(const Corner& a, const Corner& b, int64_t cx, int64_t cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Pixel centres exactly on an edge belong to the triangle only on its top and left edges, so
// triangles sharing an edge draw each pixel once.
bool TopLeft(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Corners land on whole pixels and texels (truncated), as SDL's software renderer puts them.
bool ToCorner(const SDL_Vertex& v, int width, int height, Corner& out) {
    const float values[4] = {v.position.x, v.position.y, v.tex_coord.x * float(width), v.tex_coord.y * float(height)};
    int64_t whole[4];
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(values[i])) return false;
        whole[i] = int64_t(std::clamp(values[i], -kFar, kFar));
    }
    out = {whole[0] * 2, whole[1] * 2, whole[2], whole[3], v.color};
    return true;
}

inline uint32_t Div255(uint32_t x) {
    return x / 255;
}

// Texel `r g b a` (straight alpha, already multiplied by the vertex colour) over ARGB `dst`, or
// in its place when not blending.
inline void PutTexel(uint32_t r, uint32_t g, uint32_t b, uint32_t a, uint32_t& out, bool blend) {
    if (!blend || a == 255) {
        out = a << 24 | r << 16 | g << 8 | b;  // covers: what is below is not read
        return;
    }
    const uint32_t dst = out;
    r = Div255(r * a), g = Div255(g * a), b = Div255(b * a);
    const uint32_t keep = 255 - a;
    const uint32_t da = dst >> 24, dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
    out = (a + Div255(keep * da)) << 24 | (r + Div255(keep * dr)) << 16 | (g + Div255(keep * dg)) << 8 |
          (b + Div255(keep * db));
}

// A flat colour over `dst`, rounded as SDL's surface blend rounds it (each part shifted down on
// its own), so fills look exactly as they did when SDL drew them.
inline uint32_t PutColour(uint32_t r, uint32_t g, uint32_t b, uint32_t a, uint32_t dst, bool blend) {
    if (!blend || a == 255) return a << 24 | r << 16 | g << 8 | b;
    const uint32_t keep = 255 - a;
    const uint32_t da = dst >> 24, dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
    return (a + (keep * da >> 8)) << 24 | ((r * a >> 8) + (keep * dr >> 8)) << 16 |
           ((g * a >> 8) + (keep * dg >> 8)) << 8 | ((b * a >> 8) + (keep * db >> 8));
}

// The three corners' weights at a pixel; the colour or texel there is their blend over `area`.
struct Weights {
    int64_t w0, w1, w2;
};

struct Triangle {
    Corner c[3];
    int64_t area;
    int64_t stepX[3];   // weight change a pixel to the right
    bool texelsInside;  // every corner's texel lies in the texture, so every pixel's does
    Stepper u, v;       // texel steps a pixel to the right
};

// The numerator of the interpolated value of `a b c` (one per corner) at `at`.
int64_t Numerator(const Triangle& t, const Weights& at, int64_t a, int64_t b, int64_t c) {
    return at.w0 * (a - c) + at.w1 * (b - c) + c * t.area;
}

// The interpolated value of `a b c` as a stepper starting at `at`.
Stepper Interpolated(const Triangle& t, const Weights& at, int64_t a, int64_t b, int64_t c) {
    Stepper s;
    s.Start(Numerator(t, at, a, b, c), t.stepX[0] * (a - c) + t.stepX[1] * (b - c), t.area);
    return s;
}

constexpr int kFraction = 32;  // bits

// q + r / d in fixed point, rounded up and one more (the double's own rounding is far smaller).
int64_t Fixed(int64_t q, int64_t r, int64_t d) {
    return q * (int64_t(1) << kFraction) + int64_t(std::ceil(double(r) * double(int64_t(1) << kFraction) / double(d))) +
           1;
}

struct Span {
    uint32_t* out;
    int count;
    Weights at;
};

// The texel as ARGB.
inline uint32_t Argb(const Pixel32& p) {
    uint32_t x;
    std::memcpy(&x, &p, sizeof x);              // a b g r from the top byte down
    return std::rotr(__builtin_bswap32(x), 8);  // r g b a, turned to a r g b
}

template <bool kBlend>
inline void PutArgb(uint32_t argb, uint32_t& out) {
    if (!kBlend || argb >> 24 == 255)
        out = argb;
    else
        PutTexel(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, argb >> 24, out, true);
}

// An unshaded span within the texture, its texels stepped exactly (large triangles).
template <bool kBlend>
void PlainSpan(const Span& span, const Pixel32* texels, int64_t width, const Stepper& u, const Stepper& v) {
    uint32_t* out = span.out;
    const int64_t d = u.d;
    int64_t at = u.q + v.q * width, ur = u.r, vr = v.r;  // the texel, and the two remainders
    const int64_t step = u.dq + v.dq * width, udr = u.dr, vdr = v.dr;
    for (int i = 0; i < span.count; ++i) {
        PutArgb<kBlend>(Argb(texels[at]), out[i]);
        ur += udr;
        vr += vdr;
        const int64_t cu = -int64_t(ur >= d), cv = -int64_t(vr >= d);
        at += step - cu + (width & cv);
        ur -= d & cu;
        vr -= d & cv;
    }
}

// The same for small triangles, the texels stepped in fixed point from `fu fv` by `su sv`.
template <bool kBlend>
void FixedSpan(const Span& span, const Pixel32* texels, int64_t width, int64_t fu, int64_t fv, int64_t su, int64_t sv) {
    for (int i = 0; i < span.count; ++i) {
        PutArgb<kBlend>(Argb(texels[(fv >> kFraction) * width + (fu >> kFraction)]), span.out[i]);
        fu += su, fv += sv;
    }
}

void DrawSpan(const Triangle& t, const Span& span, const Texture* texture, bool blend) {
    const SDL_Color c0 = t.c[0].color, c1 = t.c[1].color, c2 = t.c[2].color;
    const bool uniform = c0.r == c1.r && c1.r == c2.r && c0.g == c1.g && c1.g == c2.g && c0.b == c1.b && c1.b == c2.b &&
                         c0.a == c1.a && c1.a == c2.a;
    Stepper cr, cg, cb, ca;
    if (!uniform) {
        cr = Interpolated(t, span.at, c0.r, c1.r, c2.r);
        cg = Interpolated(t, span.at, c0.g, c1.g, c2.g);
        cb = Interpolated(t, span.at, c0.b, c1.b, c2.b);
        ca = Interpolated(t, span.at, c0.a, c1.a, c2.a);
    }
    auto modulation = [&](uint32_t& r, uint32_t& g, uint32_t& b, uint32_t& a) {
        if (uniform) {
            r = c0.r, g = c0.g, b = c0.b, a = c0.a;
            return;
        }
        r = uint32_t(std::clamp<int64_t>(cr.q, 0, 255)), g = uint32_t(std::clamp<int64_t>(cg.q, 0, 255));
        b = uint32_t(std::clamp<int64_t>(cb.q, 0, 255)), a = uint32_t(std::clamp<int64_t>(ca.q, 0, 255));
        cr.Next(), cg.Next(), cb.Next(), ca.Next();
    };
    if (!texture) {
        for (int i = 0; i < span.count; ++i) {
            uint32_t r, g, b, a;
            modulation(r, g, b, a);
            span.out[i] = PutColour(r, g, b, a, span.out[i], blend);
        }
        return;
    }
    const int width = texture->width(), height = texture->height();
    const Pixel32* texels = texture->rows().data();
    Stepper u = t.u, v = t.v;
    u.StartAt(Numerator(t, span.at, t.c[0].u, t.c[1].u, t.c[2].u));
    v.StartAt(Numerator(t, span.at, t.c[0].v, t.c[1].v, t.c[2].v));
    const bool plain = uniform && c0.r == 255 && c0.g == 255 && c0.b == 255 && c0.a == 255;
    if (plain && t.texelsInside) {
        if (blend)
            PlainSpan<true>(span, texels, width, u, v);
        else
            PlainSpan<false>(span, texels, width, u, v);
        return;
    }
    for (int i = 0; i < span.count; ++i) {
        const Pixel32 p =
            texels[std::clamp<int64_t>(v.q, 0, height - 1) * width + std::clamp<int64_t>(u.q, 0, width - 1)];
        u.Next(), v.Next();
        uint32_t r = p.r, g = p.g, b = p.b, a = p.a;
        if (!plain) {
            uint32_t mr, mg, mb, ma;
            modulation(mr, mg, mb, ma);
            r = Div255(r * mr), g = Div255(g * mg), b = Div255(b * mb), a = Div255(a * ma);
        }
        PutTexel(r, g, b, a, span.out[i], blend);
    }
}

// For one edge, the first or last pixel of each row (from the left of the triangle's box) on its
// inner side: where weight + bias + stepX·k ≥ 0, a whole-number quotient that is stepped from
// row to row rather than divided out again.
struct EdgeBound {
    int kind = 0;  // 1: a first pixel, -1: a last pixel, 0: the edge runs along the rows
    Stepper bound;
    int64_t value = 0;  // weight + bias, for kind 0

    void Start(int64_t weight, int64_t stepX, int64_t stepY) {
        if (stepX > 0)
            kind = 1, bound.Start(weight, stepY, stepX);  // k ≥ ceil(-w / s) = -floor(w / s)
        else if (stepX < 0)
            kind = -1, bound.Start(weight, stepY, -stepX);  // k ≤ floor(w / -s)
        value = weight;
    }
    // Narrows [lo, hi] for this row and steps to the next.
    void Apply(int64_t& lo, int64_t& hi, int64_t stepY) {
        if (kind == 1)
            lo = std::max(lo, -bound.q), bound.Next();
        else if (kind == -1)
            hi = std::min(hi, bound.q), bound.Next();
        else if (value < 0)
            hi = lo - 1;
        value += stepY;
    }
};

// Texels run from the triangle's first texel up to, not including, its last one in each direction,
// so u = 1 lands inside the texture.
void PullInLastTexels(Triangle& t) {
    for (int64_t Corner::*texel : {&Corner::u, &Corner::v}) {
        const int64_t low = std::min({t.c[0].*texel, t.c[1].*texel, t.c[2].*texel});
        const int64_t high = std::max({t.c[0].*texel, t.c[1].*texel, t.c[2].*texel});
        if (high > low)
            for (Corner& c : t.c)
                if (c.*texel == high) --(c.*texel);
    }
}

constexpr int64_t kAhead = 4;  // rows

// Triangles covering more pixels than this are drawn on several threads, in bands at least
// kRowsPerBand rows high.
constexpr int64_t kBandedPixels = 100000;
constexpr int kRowsPerBand = 32;

void DrawTriangle(SDL_Surface& frame, const SDL_Rect& clip, Triangle t, const Texture* texture, bool blend) {
    PullInLastTexels(t);
    if (texture) {
        t.texelsInside = std::all_of(std::begin(t.c), std::end(t.c), [&](const Corner& c) {
            return c.u >= 0 && c.u < texture->width() && c.v >= 0 && c.v < texture->height();
        });
    }
    const Corner &a = t.c[0], &b = t.c[1], &c = t.c[2];
    t.area = Cross(a, b, c.x, c.y);
    if (t.area == 0) return;
    const bool clockwise = t.area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    t.area *= sign;
    const int64_t left = std::max<int64_t>(std::min({a.x, b.x, c.x}) >> 1, clip.x);
    const int64_t right = std::min<int64_t>(std::max({a.x, b.x, c.x}) >> 1, int64_t(clip.x) + clip.w);
    const int64_t top = std::max<int64_t>(std::min({a.y, b.y, c.y}) >> 1, clip.y);
    const int64_t bottom = std::min<int64_t>(std::max({a.y, b.y, c.y}) >> 1, int64_t(clip.y) + clip.h);
    if (left >= right || top >= bottom) return;
    const Corner* edges[3][2] = {{&b, &c}, {&c, &a}, {&a, &b}};  // opposite each corner
    int64_t row[3], stepY[3];
    EdgeBound bounds[3];
    for (int i = 0; i < 3; ++i) {
        const Corner &p = *edges[i][0], &q = *edges[i][1];
        row[i] = sign * Cross(p, q, left * 2 + 1, top * 2 + 1);
        t.stepX[i] = sign * (p.y - q.y) * 2;
        stepY[i] = sign * (q.x - p.x) * 2;
        bounds[i].Start(row[i] + (TopLeft(p, q, clockwise) ? 0 : -1), t.stepX[i], stepY[i]);
    }
    const bool plain = texture && t.texelsInside && std::all_of(std::begin(t.c), std::end(t.c), [](const Corner& k) {
                           return k.color.r == 255 && k.color.g == 255 && k.color.b == 255 && k.color.a == 255;
                       });
    // Small unshaded triangles (a strip's) step their texels in fixed point: started and stepped a
    // little above the exact values, they stay less than 1 / area above them over the whole box,
    // and no texel value lies that close below a whole texel, so the texels are the exact ones.
    const bool fixed = plain && t.area * (2 * ((bottom - top) + (right - left)) + 8) < (int64_t(1) << kFraction);
    int64_t fu = 0, fv = 0, fux = 0, fvx = 0, fuy = 0, fvy = 0;
    if (texture) {
        t.u = Interpolated(t, {}, a.u, b.u, c.u);
        t.v = Interpolated(t, {}, a.v, b.v, c.v);
        if (fixed) {
            auto start = [&](int64_t ka, int64_t kb, int64_t kc, int64_t& at, int64_t& x, int64_t& y) {
                Stepper s;
                s.Start(Numerator(t, {row[0], row[1], row[2]}, ka, kb, kc),
                        t.stepX[0] * (ka - kc) + t.stepX[1] * (kb - kc), t.area);
                at = Fixed(s.q, s.r, t.area), x = Fixed(s.dq, s.dr, t.area);
                Stepper down;
                down.Start(0, stepY[0] * (ka - kc) + stepY[1] * (kb - kc), t.area);
                y = Fixed(down.dq, down.dr, t.area);
            };
            start(a.u, b.u, c.u, fu, fux, fuy);
            start(a.v, b.v, c.v, fv, fvx, fvy);
        }
    }
    const Pixel32* texels = texture ? texture->rows().data() : nullptr;
    const int64_t width = texture ? texture->width() : 0;
    auto* base = static_cast<uint8_t*>(frame.pixels);
    for (int64_t y = top; y < bottom; ++y) {
        int64_t lo = 0, hi = right - left - 1;
        for (int i = 0; i < 3; ++i) bounds[i].Apply(lo, hi, stepY[i]);
        if (lo <= hi) {
            auto* line = reinterpret_cast<uint32_t*>(base + y * frame.pitch);
            // The frame is rarely in the cache (SDL clears it past the cache): ask for the rows
            // a few ahead, near where this one is drawn, so a row's pixels are not waited for.
            if (y + kAhead < bottom) {
                const uint8_t* ahead = base + (y + kAhead) * frame.pitch;
                __builtin_prefetch(ahead + (left + lo) * 4, 1);
                __builtin_prefetch(ahead + (left + hi) * 4, 1);
            }
            const Span span{line + left + lo,
                            int(hi - lo + 1),
                            {row[0] + t.stepX[0] * lo, row[1] + t.stepX[1] * lo, row[2] + t.stepX[2] * lo}};
            if (fixed && blend)
                FixedSpan<true>(span, texels, width, fu + lo * fux, fv + lo * fvx, fux, fvx);
            else if (fixed)
                FixedSpan<false>(span, texels, width, fu + lo * fux, fv + lo * fvx, fux, fvx);
            else
                DrawSpan(t, span, texture, blend);
        }
        for (int i = 0; i < 3; ++i) row[i] += stepY[i];
        fu += fuy, fv += fvy;
    }
}

}  // namespace

void RasterTriangles(SDL_Surface& frame, const SDL_Rect& clip, const Texture* texture,
                     std::span<const SDL_Vertex> vertices, std::span<const int> indices, bool blend) {
    SDL_Rect area{0, 0, frame.w, frame.h};
    if (!SDL_IntersectRect(&area, &clip, &area)) return;
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
    const int width = texture ? texture->width() : 0, height = texture ? texture->height() : 0;
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    int64_t pixels = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle t{};
        bool valid = true;
        for (size_t k = 0; k < 3 && valid; ++k) {
            const int index = indices[i + k];
            valid = index >= 0 && size_t(index) < vertices.size() &&
                    ToCorner(vertices[size_t(index)], width, height, t.c[k]);
        }
        if (!valid) continue;
        pixels += std::abs(Cross(t.c[0], t.c[1], t.c[2].x, t.c[2].y)) / 8;  // half-pixel units, halved
        triangles.push_back(t);
    }
    // Large pictures (a turned full-screen glow) are drawn in bands of rows on several threads:
    // every pixel is worked out on its own, so the bands draw exactly what one pass draws.
    auto draw = [&](int begin, int end) {
        const SDL_Rect band{area.x, area.y + begin, area.w, end - begin};
        for (const Triangle& t : triangles) DrawTriangle(frame, band, t, texture, blend);
    };
    if (pixels < kBandedPixels)
        draw(0, area.h);
    else
        ParallelRows(area.h, kRowsPerBand, draw);
}

}  // namespace rumbler
