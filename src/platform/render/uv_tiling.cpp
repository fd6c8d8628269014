/*
 * Cuts triangles whose u leaves 0..1 at every whole u and shifts each piece back into 0..1, so a
 * picture repeats along u without the renderer having to wrap. v is left alone. Both lists are
 * rebuilt together, and corners shared between triangles become separate vertices.
 */
#include "platform/render/uv_tiling.h"

#include <algorithm>
#include <cmath>

namespace rumbler {
namespace {

constexpr float kSlack = 1e-4f;  // u this close to 0 or 1 counts as inside

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// The part of `polygon` with sign·(u − edge) ≥ 0.
std::vector<ClipVertex> KeepSide(const std::vector<ClipVertex>& polygon, float edge, float sign) {
    std::vector<ClipVertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& a = polygon[i];
        const ClipVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = sign * (a.uv.x - edge), db = sign * (b.uv.x - edge);
        if (da >= 0) out.push_back(a);
        // Opposite signs keep da − db from being zero. With edge 1 and sign −1, u from 0.5 to 1.5
        // gives da = 0.5, db = −0.5, so the cut is at t = 0.5.
        if ((da < 0) != (db < 0)) out.push_back(Between(a, b, da / (da - db)));
    }
    return out;
}

bool InsideOneTile(const std::vector<ClipVertex>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const ClipVertex& v) { return v.uv.x >= -kSlack && v.uv.x <= 1 + kSlack; });
}

}  // namespace

void TileAlongU(std::vector<ClipVertex>& vertices, std::vector<int>& indices) {
    if (InsideOneTile(vertices)) return;
    std::vector<ClipVertex> outVertices;
    std::vector<int> outIndices;
    auto addFan = [&](const std::vector<ClipVertex>& piece, float shift) {
        const int base = int(outVertices.size());
        for (ClipVertex v : piece) {
            // Removes the slack and rounding left outside the tile.
            v.uv.x = std::clamp(v.uv.x - shift, 0.f, 1.f);
            outVertices.push_back(v);
        }
        // A fan suffices because a triangle cut by straight lines stays convex.
        for (int i = 1; i + 1 < int(piece.size()); ++i)
            outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::vector<ClipVertex> triangle{vertices[size_t(indices[i])], vertices[size_t(indices[i + 1])],
                                               vertices[size_t(indices[i + 2])]};
        float low = triangle[0].uv.x, high = low;
        for (const ClipVertex& v : triangle) low = std::min(low, v.uv.x), high = std::max(high, v.uv.x);
        const float first = std::floor(low + kSlack);
        // u from −0.25 to 1.5 gives first = −1 and last = 2, so three tiles. The max keeps one
        // tile when u is constant: at u = 2, both floor and ceil give 2.
        const float last = std::max(first + 1, std::ceil(high - kSlack));
        // An infinite bound would keep the tile loop from ending, so the triangle is dropped.
        if (!std::isfinite(first) || !std::isfinite(last)) continue;
        for (float tile = first; tile < last; ++tile) {
            std::vector<ClipVertex> piece = triangle;
            if (tile > first) piece = KeepSide(piece, tile, 1);
            if (tile + 1 < last) piece = KeepSide(piece, tile + 1, -1);
            if (piece.size() >= 3) addFan(piece, tile);
        }
    }
    vertices = std::move(outVertices);
    indices = std::move(outIndices);
}

}  // namespace rumbler
