#pragma once
#include <cmath>

#include "platform/math/vec.h"

namespace rumbler {

// A 2D affine map (rotation, scale, translation): x' = a·x + c·y + tx, y' = b·x + d·y + ty.
// Rect transforms use it to go from an element's local canvas units to screen pixels.
struct UiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static UiMatrix Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static UiMatrix Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise, in degrees.
    static UiMatrix Rotation(float degrees) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyDirection(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this ∘ o: applies o first.
    UiMatrix operator*(const UiMatrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate map (an axis scaled to 0) yields a map that sends everything far
    // away, so nothing is hit through it.
    UiMatrix Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
        float i = 1 / det;
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }
    // Lengths of the mapped unit axes: how many pixels one local unit spans along x and y.
    Vec2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
    // The rotation of the mapped x axis, degrees counter-clockwise.
    float RotationDegrees() const { return std::atan2(b, a) * kRadToDeg; }
};

}  // namespace rumbler
