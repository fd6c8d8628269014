#pragma once

namespace rumbler {

// Shapes of a tween's progress. Every curve maps 0 → 0 and 1 → 1; Back and Elastic overshoot
// in between, Bounce touches 1 several times before it settles.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The eased progress for linear progress `t` in 0..1 (values outside are clamped).
float EaseValue(Ease ease, float t);

}  // namespace rumbler
