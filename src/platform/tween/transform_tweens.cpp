/*
 * Builds tweens that read and write a GameObject's transform. Each function wraps the transform in
 * a getter and setter pair and hands it, with the object as target, to a builder for the value's
 * type. Whole positions go through MoveIn and single axes through MoveAxis, with Space choosing
 * between world and parent coordinates. Nothing moves during these calls; the transform is touched
 * when the tween runs the pair.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/objects/game_object.h"
#include "platform/tween/tween_builders.h"

// The getters and setters hold the transform by pointer: a tween checks that its target still
// lives before each step, so they never reach a destroyed object.
namespace rumbler::tween {

namespace {

enum class Space { World, Local };

// Getter and setter must use the same space. With a parent at x = 10 and a local x of 1, reading
// locally but writing to the world would make the object jump.
Vec3 PositionIn(const Transform& t, Space space) {
    return space == Space::World ? t.position() : t.localPosition();
}

void SetPositionIn(Transform& t, Space space, Vec3 p) {
    if (space == Space::World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

Tween MoveIn(GameObject& object, Space space, Vec3 to, double seconds) {
    Transform* t = &object.transform();
    return Vec3To(
        &object, [t, space] { return PositionIn(*t, space); }, [t, space](Vec3 p) { SetPositionIn(*t, space, p); }, to,
        seconds);
}

// One axis of the position (0 = x, 1 = y, 2 = z); the others keep what they have each step.
Tween MoveAxis(GameObject& object, Space space, int axis, float to, double seconds) {
    Transform* t = &object.transform();
    // Returns a reference into the vector passed in, so the same lambda serves to read the axis
    // and to assign it.
    auto field = [axis](Vec3& p) -> float& { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; };
    return FloatTo(
        &object,
        [t, space, field] {
            Vec3 p = PositionIn(*t, space);
            return field(p);
        },
        [t, space, field](float v) {
            // Read again on every step rather than captured once, so MoveX and MoveY can run
            // together on one object. A captured position would make each undo the other's axis.
            Vec3 p = PositionIn(*t, space);
            field(p) = v;
            SetPositionIn(*t, space, p);
        },
        to, seconds);
}

}  // namespace

Tween Move(GameObject& o, Vec3 to, double s) {
    return MoveIn(o, Space::World, to, s);
}
Tween MoveLocal(GameObject& o, Vec3 to, double s) {
    return MoveIn(o, Space::Local, to, s);
}
Tween MoveX(GameObject& o, float to, double s) {
    return MoveAxis(o, Space::World, 0, to, s);
}
Tween MoveY(GameObject& o, float to, double s) {
    return MoveAxis(o, Space::World, 1, to, s);
}
Tween MoveZ(GameObject& o, float to, double s) {
    return MoveAxis(o, Space::World, 2, to, s);
}
Tween MoveLocalX(GameObject& o, float to, double s) {
    return MoveAxis(o, Space::Local, 0, to, s);
}
Tween MoveLocalY(GameObject& o, float to, double s) {
    return MoveAxis(o, Space::Local, 1, to, s);
}
Tween MoveLocalZ(GameObject& o, float to, double s) {
    return MoveAxis(o, Space::Local, 2, to, s);
}

Tween Scale(GameObject& object, Vec3 to, double seconds) {
    Transform* t = &object.transform();
    return Vec3To(
        &object, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, seconds);
}

Tween Scale(GameObject& object, float to, double seconds) {
    // Only the goal is uniform; the axes leave from their own current scales, so an uneven scale
    // evens out on the way.
    return Scale(object, Vec3{to, to, to}, seconds);
}

Tween Rotate(GameObject& object, float toDegrees, double seconds) {
    Transform* t = &object.transform();
    // Degrees are tweened as a plain number, not along the shorter way round: from a reading of
    // 350 to a goal of 10 the object turns back by 340.
    return FloatTo(
        &object, [t] { return t->rotation(); }, [t](float d) { t->SetRotation(d); }, toDegrees, seconds);
}

Tween RotateLocal(GameObject& object, float toDegrees, double seconds) {
    Transform* t = &object.transform();
    return FloatTo(
        &object, [t] { return t->localRotation(); }, [t](float d) { t->SetLocalRotation(d); }, toDegrees, seconds);
}

Tween ShakePosition(GameObject& object, double seconds, ShakeSettings settings) {
    Transform* t = &object.transform();
    return ShakeVec2(
        &object, [t] { return t->localPosition().xy(); },
        [t](Vec2 p) {
            // The shake replaces x and y outright but passes the current z through, so a tween of
            // z can run alongside. A move of local x or y on the same object would compete with
            // it.
            t->SetLocalPosition({p, t->localPosition().z});
        },
        seconds, settings);
}

Tween ShakeRotation(GameObject& object, double seconds, ShakeSettings settings) {
    Transform* t = &object.transform();
    return ShakeFloat(
        &object, [t] { return t->localRotation(); }, [t](float d) { t->SetLocalRotation(d); }, seconds, settings);
}

}  // namespace rumbler::tween
