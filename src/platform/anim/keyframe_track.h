#pragma once
#include <array>
#include <string>
#include <vector>

namespace rumbler {

// What a track drives on its object.
enum class AnimatedProperty {
    Position,  // local x, y (and z when keyed), world units
    Rotation,  // local degrees counter-clockwise
    Scale,     // local x, y (one value: both), z when keyed
    Color,     // r, g, b (a) in 0..1, through ColorAnimatable
    Active,    // 1 = active, 0 = inactive; held until the next key
};

struct Keyframe {
    float time = 0;  // seconds from the start of the animation
    std::array<float, 4> values{};
    int count = 0;  // values used
};

// Keyframes of one property of one object, found by a child path from the animated object
// ("" = the object itself). Keys are kept sorted by time.
struct KeyframeTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys;

    // The value at `time` seconds: held before the first and after the last key, linear in
    // between (Active steps). Empty tracks answer a key with no values.
    Keyframe Sample(float time) const;
};

// Value counts a key of `property` may have (inclusive).
struct ValueCountRange {
    int min, max;
};
ValueCountRange ValueCountsOf(AnimatedProperty property);

}  // namespace rumbler
