/*
 * Provides small float value types for vectors and colours, with arithmetic and linear
 * interpolation. Operators return new values, except the compound assignments, which change the
 * left side in place. The vector interpolations are built on those operators, and the colour one
 * applies the scalar version to each channel.
 */
#pragma once
#include <cmath>

namespace rumbler {

// 2D vector in world units (y up) or screen pixels, depending on use.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares components exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    Vec2 Normalized() const {
        float l = Length();
        // A zero vector comes back as zero instead of being divided by zero. (3, 4) has length 5
        // and gives (0.6, 0.8).
        return l > 0 ? *this / l : Vec2{};
    }
    // Rotated counter-clockwise by `degrees`.
    Vec2 Rotated(float degrees) const {
        // For (1, 0) turned by 90 degrees, c is about 0 and s is 1, giving about (0, 1).
        float r = degrees * 3.14159265358979f / 180.f, c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
};

// 3D vector; z orders sprites (farther first) and is otherwise ignored by the 2D world.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour with components 0..1.
struct Color {
    // A default colour is opaque white.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

// t is not clamped: from 10 to 20, t = 0.5 gives 15 and t = 1.5 gives 25.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
// Alpha is blended like the other channels, independently of them: halfway from White to Clear is
// 0.5 in all four.
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace rumbler
