/*
 * Turns a getter, a setter and a goal into a tween that is already queued on the current engine.
 * The typed functions for values and shakes only fix the value type and forward to two templates;
 * these build the matching node and pass it to Start, as does the typing builder. Start binds the
 * node, sets its length, queues it and wraps it in the handle that options are set through. A
 * sequence takes the same route without a length.
 */
#include "platform/tween/tween_builders.h"

#include "platform/app/engine.h"
#include "platform/tween/property_tween.h"
#include "platform/tween/sequence_node.h"
#include "platform/tween/shake_tween.h"
#include "platform/tween/text_typing.h"
#include "platform/tween/tweens.h"

namespace rumbler::tween {

namespace {

// Add gets a copy of the pointer before the last line moves it into the handle. Swapping the two
// would pass Add an empty pointer, which it ignores, and the tween would never run.
template <class Node>
Tween Start(std::shared_ptr<Node> node, GameObject* target, double seconds) {
    node->BindTarget(target);
    // A negative or NaN length fails the comparison and becomes 0, which Goto treats as finished
    // at the first step past the delay.
    node->duration = seconds > 0 ? seconds : 0;
    Tweens::Current().Add(node);
    return Tween(std::move(node));
}

// T is deduced from the std::function types, so callers must pass std::function objects; a bare
// lambda would not match.
template <class T>
Tween ValueTo(GameObject* target, std::function<T()> get, std::function<void(T)> set, T to, double seconds) {
    return Start(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), to), target, seconds);
}

template <class T>
Tween Shake(GameObject* target, std::function<T()> get, std::function<void(T)> set, double seconds,
            ShakeSettings settings) {
    auto node = std::make_shared<ShakeTween<T>>(std::move(get), std::move(set), settings, Engine::Current().random);
    return Start(std::move(node), target, seconds);
}

}  // namespace

Tween FloatTo(GameObject* target, std::function<float()> get, std::function<void(float)> set, float to,
              double seconds) {
    return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween Vec2To(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, double seconds) {
    return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween Vec3To(GameObject* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, double seconds) {
    return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween ColorTo(GameObject* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
              double seconds) {
    return ValueTo(target, std::move(get), std::move(set), to, seconds);
}

Tween ShakeFloat(GameObject* target, std::function<float()> get, std::function<void(float)> set, double seconds,
                 ShakeSettings settings) {
    return Shake(target, std::move(get), std::move(set), seconds, settings);
}

Tween ShakeVec2(GameObject* target, std::function<Vec2()> get, std::function<void(Vec2)> set, double seconds,
                ShakeSettings settings) {
    return Shake(target, std::move(get), std::move(set), seconds, settings);
}

Tween TypeText(GameObject* target, std::function<void(std::string)> set, std::string fullText, double seconds) {
    auto node = std::make_shared<TextTypingTween>(std::move(set), std::move(fullText));
    return Start(std::move(node), target, seconds);
}

// Repeats Start except for the duration, which is left as the node has it.
Sequence NewSequence(GameObject* target) {
    auto node = std::make_shared<SequenceNode>();
    node->BindTarget(target);
    Tweens::Current().Add(node);
    return Sequence(std::move(node));
}

// With nullptr nothing ends: Tweens::Kill returns at once, so unbound tweens are out of its reach.
void Kill(const GameObject* target, bool complete) {
    Tweens::Current().Kill(target, complete);
}

int CountOf(const GameObject* target) {
    return Tweens::Current().CountOf(target);
}

}  // namespace rumbler::tween
