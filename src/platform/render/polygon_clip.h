#pragma once
#include <array>
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

// A corner of a polygon to draw: position, texture coordinate and colour interpolate together.
struct ClipVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// The part of convex polygon `polygon` inside convex quad `clip` (either winding).
std::vector<ClipVertex> ClipConvex(const std::vector<ClipVertex>& polygon, const std::array<Vec2, 4>& clip);

}  // namespace rumbler
