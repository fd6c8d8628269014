/*
 * Lowers a bridge on the first push of its button. Start binds the button to Lower and looks up
 * the parts. Lower sets isEnd before anything else, so later pushes do nothing, and it passes over
 * a part that was not found.
 */
#include "mechanisms/gates/overhead_bridge.h"

#include "mechanisms/gates/mechanism_parts.h"
#include "platform/objects/component_registry.h"
#include "platform/tween/transform_tweens.h"

namespace rumbler {

void OverheadBridge::Start() {
    btn = BindButton(*this, "升降桥机关/升降按钮", &OverheadBridge::Lower);
    bridge = Ref<GameObject>(RequirePart(gameObject(), "升降桥机关/桥"));
    stopMove = Ref<GameObject>(RequirePart(gameObject(), "升降桥机关/汽车禁行区"));
}

void OverheadBridge::Lower() {
    if (isEnd) return;
    isEnd = true;
    if (stopMove) stopMove->SetActive(false);
    if (bridge) tween::MoveLocalY(*bridge, kLoweredY, kLowerSeconds);
    PlayMechanismSound("开门");
}

void RegisterOverheadBridge() {
    RegisterComponent<OverheadBridge>("OverheadBridge");
}

}  // namespace rumbler
