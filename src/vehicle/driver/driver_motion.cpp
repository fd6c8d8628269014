#include "vehicle/driver/driver_motion.h"

#include <algorithm>

namespace rumbler::driver_motion {

float Fall(float vertical) {
    vertical -= kGravity;
    // Rising slows by 1.5 a step, falling speeds up by 0.5: a short, floaty hop.
    if (vertical > 0) vertical -= kRisingBrake;
    return vertical;
}

float CapFall(float vertical) {
    return std::max(vertical, -kMaxFallSpeed);
}

Vec3 StepOffset(Vec2 move) {
    return {move.x * kUnitsPerStep, move.y * kUnitsPerStep, 0};
}

}  // namespace rumbler::driver_motion
