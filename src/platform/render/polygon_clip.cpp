/*
 * Cuts a convex polygon by the four edges of a quad in turn, each pass taking the previous pass's
 * output and stopping early once nothing is left.
 */
#include "platform/render/polygon_clip.h"

namespace rumbler {

namespace {
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

std::vector<ClipVertex> ClipConvex(const std::vector<ClipVertex>& polygon, const std::array<Vec2, 4>& clip) {
    float area = 0;
    // Sums to twice the signed area; only its sign matters, which turns the inside test round for
    // a quad wound the other way.
    for (size_t i = 0; i < 4; ++i) area += Cross(clip[i], clip[(i + 1) % 4]);
    float winding = area >= 0 ? 1.f : -1.f;
    std::vector<ClipVertex> out = polygon;
    for (size_t e = 0; e < 4 && !out.empty(); ++e) {
        Vec2 a = clip[e], b = clip[(e + 1) % 4];
        auto inside = [&](Vec2 p) { return winding * Cross(b - a, p - a) >= 0; };
        std::vector<ClipVertex> in = std::move(out);
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            const ClipVertex& p = in[i];
            const ClipVertex& q = in[(i + 1) % in.size()];
            bool pIn = inside(p.position), qIn = inside(q.position);
            if (pIn) out.push_back(p);
            if (pIn != qIn) {
                float dp = Cross(b - a, p.position - a), dq = Cross(b - a, q.position - a);
                // One end is inside and the other strictly outside, so the divisor is not zero: dp
                // 3 and dq -1 give t 0.75.
                float t = dp / (dp - dq);
                out.push_back({Lerp(p.position, q.position, t), Lerp(p.uv, q.uv, t), Lerp(p.color, q.color, t)});
            }
        }
    }
    return out;
}

}  // namespace rumbler
