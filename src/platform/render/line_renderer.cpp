/*
 * Draws a polyline as one strip of untextured triangles. Draw takes the points in world space from
 * WorldPoints, places two corners around each, and joins neighbouring pairs with two triangles.
 * WorldBounds starts from the same points, so drawing and bounds agree on the transform.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/render/draw_context.h"

namespace rumbler {

std::vector<Vec2> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::Draw(DrawContext& context) {
    std::vector<Vec2> world = WorldPoints();
    // The first point takes its direction from world[1], so at least two points are needed.
    if (world.size() < 2 || color.a <= 0) return;
    // Each point gets a mitred pair of corners, so segments join without gaps.
    std::vector<ClipVertex> vertices;
    std::vector<int> indices;
    float half = width / 2;
    for (size_t i = 0; i < world.size(); ++i) {
        Vec2 in = i > 0 ? (world[i] - world[i - 1]).Normalized() : (world[1] - world[0]).Normalized();
        // The last point has no outgoing segment and reuses the incoming one, which cuts the end
        // off square.
        Vec2 out = i + 1 < world.size() ? (world[i + 1] - world[i]).Normalized() : in;
        Vec2 tangent = (in + out).Normalized();
        // Where the line doubles straight back, the two directions cancel out and leave no
        // tangent.
        if (tangent.Length() == 0) tangent = out;
        Vec2 normal{-tangent.y, tangent.x};
        // Lengthens the offset so the strip keeps its width through a bend: at a right angle the
        // dot product is about 0.71 and the factor about 1.41. The 0.25 floor limits spikes at
        // sharp bends to 4.
        float miter = std::clamp(1 / std::max(normal.Dot(Vec2{-in.y, in.x}), 0.25f), 1.f, 4.f);
        Vec2 offset = normal * (half * miter);
        vertices.push_back({world[i] + offset, {}, color});
        vertices.push_back({world[i] - offset, {}, color});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so `a` is the previous point's first corner; i
            // = 1 gives triangles 0, 1, 2 and 1, 3, 2.
            int a = int(i) * 2 - 2;
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    context.Triangles(nullptr, vertices, indices, false);
}

bool LineRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    std::vector<Vec2> world = WorldPoints();
    if (world.empty()) return false;
    min = max = world[0];
    for (Vec2 p : world) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    min -= Vec2{width, width};
    max += Vec2{width, width};
    return true;
}

void RegisterLineRenderer() {
    RegisterComponent<LineRenderer>(
        "LineRenderer",
        RendererFields<LineRenderer>({Field("points", &LineRenderer::points),
                                      Field("useWorldSpace", &LineRenderer::useWorldSpace),
                                      Field("width", &LineRenderer::width), Field("color", &LineRenderer::color)}));
}

}  // namespace rumbler
