/*
 * Raises a door on the first push of its button. Start binds the button to Raise and finds the
 * door; isEnd turns later pushes away, so the tween and sound start once.
 */
#include "mechanisms/gates/overhead_door.h"

#include "mechanisms/gates/mechanism_parts.h"
#include "platform/objects/component_registry.h"
#include "platform/tween/transform_tweens.h"

namespace rumbler {

void OverheadDoor::Start() {
    btn = BindButton(*this, "升降门机关/升降按钮", &OverheadDoor::Raise);
    door = Ref<GameObject>(RequirePart(gameObject(), "升降门机关/升降门"));
}

void OverheadDoor::Raise() {
    if (isEnd) return;
    if (door) tween::MoveLocalY(*door, kRaisedY, kRaiseSeconds);
    PlayMechanismSound("开门");
    isEnd = true;
}

void RegisterOverheadDoor() {
    RegisterComponent<OverheadDoor>("OverheadDoor");
}

}  // namespace rumbler
