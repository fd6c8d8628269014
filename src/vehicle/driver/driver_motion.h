#pragma once

#include "platform/math/vec.h"

namespace rumbler {

// The driver's hand-integrated motion. Speeds are in driver units: one unit moves the driver
// kUnitsPerStep world units per physics step (so 1 = 1.25 world units per second).
namespace driver_motion {

constexpr float kUnitsPerStep = 0.025f;  // world units per physics step per unit of speed
constexpr float kWalkSpeed = 2.5f;       // 3.1 world units per second: a quick child's trot
constexpr float kDragWalkSpeed = 0.5f;   // while pulling the vehicle by a rope
constexpr float kJumpSpeed = 12.5f;      // 8 rising steps, 1.15 world units high
constexpr float kGravity = 0.5f;         // lost every physics step
constexpr float kRisingBrake = 1.f;      // lost on top of kGravity while still rising
constexpr float kMaxFallSpeed = 10.f;    // 12.5 world units per second at most
constexpr float kClimbSpeed = 1.f;       // up or down a ladder

// Vertical speed after one physics step of gravity (not applied on a ladder).
float Fall(float vertical);
// The vertical speed capped at the fastest fall.
float CapFall(float vertical);
// World offset of one physics step at velocity `move`.
Vec3 StepOffset(Vec2 move);

}  // namespace driver_motion
}  // namespace rumbler
