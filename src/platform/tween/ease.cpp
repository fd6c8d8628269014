/*
 * Maps a tween's linear progress to eased progress through small curve functions that keep no
 * state. EaseValue answers the two ends itself and otherwise uses the enum value as an index into
 * kCurves, so the curves are reached only with progress strictly between 0 and 1. Each Out curve
 * mirrors its In curve, 1 - In(1 - t), and each InOut curve joins an In half and an Out half at
 * 0.5.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

namespace rumbler {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of the Back curves (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;
// With t * 10 as input this makes one swing last 0.3 of the progress.
constexpr float kElasticPeriod = 2 * kPi / 3;

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.f);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    float c = kBackInOut;
    // Dips below 0 before rising: t = 0.25 gives about -0.1.
    return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                    : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}
float OutBounce(float t) {
    // n is d squared, so the first parabola reaches 1 at t = 1 / d. The added constants lift each
    // later, narrower arc so that it also starts and ends at 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
    // The formula misses the end slightly, giving about 1.0005 at t = 1, so the ends bypass it.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
}
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    constexpr float c = 2 * kPi / 4.5f;
    return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                    : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}

// Indexed by Ease; the order must follow the enum.
constexpr std::array<float (*)(float), 19> kCurves = {
    Linear, InQuad,  OutQuad,   InOutQuad, InCubic,   OutCubic,    InOutCubic, InSine,     OutSine,      InOutSine,
    InBack, OutBack, InOutBack, InBounce,  OutBounce, InOutBounce, InElastic,  OutElastic, InOutElastic,
};
// Compares only the count; swapped entries would still compile and play the wrong curve.
static_assert(kCurves.size() == static_cast<size_t>(Ease::InOutElastic) + 1);

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<size_t>(ease)](t);
}

}  // namespace rumbler
