/*
 * Overloads the same four names for each value type, so templated code can call them on its T and
 * let the compiler choose. All are pure functions that work by component.
 */
#pragma once
#include <cmath>

#include "platform/math/vec.h"

// Arithmetic the tweens need on every value kind they animate (float, Vec2, Vec3, Color).
namespace rumbler::tween_values {

inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
// Channels are not clamped: 0.8 + 0.5 gives 1.3.
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Sub(float a, float b) {
    return a - b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
// Differences may be negative: alpha 0 minus alpha 1 is -1.
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Mul(float a, float s) {
    return a * s;
}
inline Vec2 Mul(Vec2 a, float s) {
    return a * s;
}
inline Vec3 Mul(Vec3 a, float s) {
    return a * s;
}
inline Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

inline float Distance(float a, float b) {
    return std::abs(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// Alpha counts like the other channels: from opaque black to fully transparent white is sqrt(4) =
// 2.
inline float Distance(Color a, Color b) {
    Color d = Sub(a, b);
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

}  // namespace rumbler::tween_values
