#pragma once
#include <functional>
#include <string>

#include "platform/math/vec.h"
#include "platform/tween/shake_path.h"
#include "platform/tween/tween.h"

// Tweens of any value reached through a getter and a setter. Each starts on the current
// engine at once, takes its first step in this frame's tween pass (or the next frame's, when
// made during that pass) and reads its start value then. `target` bounds its life: when the
// target is destroyed the tween ends without calling anything; nullptr binds it to nothing.
// UI shortcuts are one line on top, for example a canvas group's fade:
//   tween::FloatTo(&group.gameObject(), [&g = group] { return g.alpha; },
//                  [&g = group](float a) { g.alpha = a; }, 0, 0.3);
namespace rumbler::tween {

Tween FloatTo(GameObject* target, std::function<float()> get, std::function<void(float)> set, float to, double seconds);
Tween Vec2To(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, double seconds);
Tween Vec3To(GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, double seconds);
Tween ColorTo(GameObject* target, std::function<Color()> get, std::function<void(Color)> set, Color to, double seconds);

// Shakes around the current value and returns to it; the path comes from the engine's random
// source, so a seeded run shakes the same way.
Tween ShakeFloat(GameObject* target, std::function<float()> get, std::function<void(float)> set, double seconds,
                 ShakeSettings settings = {});
Tween ShakeVec2(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set, double seconds,
                ShakeSettings settings = {});

// Types `fullText` letter by letter over `seconds`, handing each visible prefix to `set`
// (markup tags whole, UTF-8 characters whole; see TypedLetterEnds).
Tween TypeText(GameObject* target, std::function<void(std::string)> set, std::string fullText, double seconds);

// An empty sequence, bound to `target` if given.
Sequence NewSequence(GameObject* target = nullptr);

// Ends every tween bound to `target`; with `complete` they first jump to their end values and
// run OnComplete. Tweens inside sequences belong to their sequence and are not touched.
void Kill(const GameObject* target, bool complete = false);
// Running tweens bound to `target`.
int CountOf(const GameObject* target);

}  // namespace rumbler::tween
