#pragma once
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

class Random;

// How a shake moves: a zig-zag of offsets around the start value that ends back on it.
struct ShakeSettings {
    float strength = 1;     // largest offset: world units (position) or degrees (rotation)
    int vibrato = 10;       // direction changes per second
    float randomness = 90;  // degrees, 0..180: how far each turn may stray from a reversal
    bool fadeOut = true;    // offsets shrink to nothing by the end
};

// The corners of a shake lasting `seconds`: the first and last are zero, the rest are offsets
// reached at equal time steps. `planar` false keeps to the x axis (a rotation shake), whose
// offsets then swing from side to side.
std::vector<Vec2> ShakePath(const ShakeSettings& settings, double seconds, bool planar, Random& random);

// The offset at progress `t` in 0..1 along the path, straight between corners.
Vec2 ShakeOffset(const std::vector<Vec2>& path, float t);

}  // namespace rumbler
