/*
 * Builds the random corners of a shake once, then samples them by progress. ShakePath makes all
 * the random draws, so ShakeOffset returns the same offset for the same path and progress.
 */
#include "platform/tween/shake_path.h"

#include <algorithm>
#include <cmath>

#include "platform/time/random.h"

namespace rumbler {

std::vector<Vec2> ShakePath(const ShakeSettings& settings, double seconds, bool planar, Random& random) {
    // At least two segments, so that one corner lies between the zero ends. Vibrato 10 over 0.5 s
    // gives 5 segments and 6 points.
    int turns = std::max(2, static_cast<int>(std::lround(settings.vibrato * seconds)));
    float randomness = std::clamp(settings.randomness, 0.f, 180.f);
    float angle = planar ? random.Float(0, 360) : 0;
    std::vector<Vec2> path{Vec2{}};
    for (int i = 1; i < turns; ++i) {
        float strength = settings.strength;
        // With 5 turns the corners get 1, 0.8, 0.6 and 0.4 of the strength.
        if (settings.fadeOut) strength *= 1 - static_cast<float>(i - 1) / turns;
        if (planar) {
            path.push_back(Vec2{strength, 0}.Rotated(angle));
            angle += 180 + random.Float(-randomness, randomness);
        } else {
            // Side to side, each swing shortened by up to the randomness share.
            float side = i % 2 == 1 ? 1.f : -1.f;
            float jitter = 1 - random.Float(0, randomness / 180);
            path.push_back({side * strength * jitter, 0});
        }
    }
    path.push_back(Vec2{});
    return path;
}

Vec2 ShakeOffset(const std::vector<Vec2>& path, float t) {
    if (path.size() < 2) return {};
    float segments = static_cast<float>(path.size() - 1);
    float at = std::clamp(t, 0.f, 1.f) * segments;
    // At t = 1 the index would be the last point; the cap keeps i + 1 inside the path.
    size_t i = std::min(static_cast<size_t>(at), path.size() - 2);
    return Lerp(path[i], path[i + 1], at - static_cast<float>(i));
}

}  // namespace rumbler
