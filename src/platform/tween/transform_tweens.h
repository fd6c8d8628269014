#pragma once
#include "platform/math/vec.h"
#include "platform/tween/shake_path.h"
#include "platform/tween/tween.h"

// Tweens of an object's transform, bound to the object's life. Positions in world units,
// rotations in degrees counter-clockwise (no wrapping: 0 → 720 turns twice), times in seconds.
namespace rumbler::tween {

Tween Move(GameObject& object, Vec3 to, double seconds);       // world position
Tween MoveLocal(GameObject& object, Vec3 to, double seconds);  // position in the parent
Tween MoveX(GameObject& object, float to, double seconds);
Tween MoveY(GameObject& object, float to, double seconds);
Tween MoveZ(GameObject& object, float to, double seconds);
Tween MoveLocalX(GameObject& object, float to, double seconds);
Tween MoveLocalY(GameObject& object, float to, double seconds);
Tween MoveLocalZ(GameObject& object, float to, double seconds);

Tween Scale(GameObject& object, Vec3 to, double seconds);   // local scale
Tween Scale(GameObject& object, float to, double seconds);  // the same on every axis

Tween Rotate(GameObject& object, float toDegrees, double seconds);  // world rotation
Tween RotateLocal(GameObject& object, float toDegrees, double seconds);

// Shakes the local position (x and y) or the local rotation and returns to the start.
Tween ShakePosition(GameObject& object, double seconds, ShakeSettings settings = {});
Tween ShakeRotation(GameObject& object, double seconds, ShakeSettings settings = {});

}  // namespace rumbler::tween
