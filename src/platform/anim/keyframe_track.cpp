/*
 * Samples a track by finding the keys on either side of a time and blending their values.
 */
#include "platform/anim/keyframe_track.h"

#include <algorithm>

#include "platform/math/vec.h"

namespace rumbler {

ValueCountRange ValueCountsOf(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return {2, 3};
        case AnimatedProperty::Rotation:
            return {1, 1};
        case AnimatedProperty::Scale:
            return {1, 3};
        case AnimatedProperty::Color:
            return {3, 4};
        case AnimatedProperty::Active:
            return {1, 1};
    }
    return {1, 1};
}

Keyframe KeyframeTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Finds the first key strictly later than the time, so a time equal to a key's starts from
    // that key, and the last of several keys sharing it wins.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front();
    if (after == keys.end() || property == AnimatedProperty::Active) return *(after - 1);
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    // With keys at 1 and 3 seconds, time 1.5 gives 0.25.
    const float f = span > 0 ? (time - a.time) / span : 1.f;
    Keyframe out = a;
    out.time = time;
    // Only values that both keys hold can be blended.
    out.count = std::min(a.count, b.count);
    for (int i = 0; i < out.count; ++i) out.values[i] = Lerp(a.values[i], b.values[i], f);
    return out;
}

}  // namespace rumbler
