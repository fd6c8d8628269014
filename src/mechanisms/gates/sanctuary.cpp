/*
 * Opens a gate on the first push of its button and swaps the two signs that show its state. Start
 * binds the button and finds the parts; Open uses isEnd to run once. The trigger callback works
 * apart from this and does not look at isEnd.
 */
#include "mechanisms/gates/sanctuary.h"

#include "mechanisms/gates/mechanism_parts.h"
#include "platform/objects/component_registry.h"
#include "platform/tween/transform_tweens.h"

namespace rumbler {

void Sanctuary::Start() {
    btn = BindButton(*this, "开门装置/开门按钮", &Sanctuary::Open);
    door = Ref<GameObject>(RequirePart(gameObject(), "避难所大门"));
    doorOpen = Ref<GameObject>(RequirePart(gameObject(), "开门装置/大门已开启"));
    doorClose = Ref<GameObject>(RequirePart(gameObject(), "开门装置/大门未开启"));
}

void Sanctuary::Open() {
    if (isEnd) return;
    isEnd = true;
    PlayMechanismSound("开门");
    if (door) tween::MoveLocalY(*door, kOpenY, kOpenSeconds);
    if (doorOpen) doorOpen->SetActive(true);
    if (doorClose) doorClose->SetActive(false);
}

void Sanctuary::OnTriggerStay(Collider& other) {
    HoldOffLightning(other);
}

void RegisterSanctuary() {
    RegisterComponent<Sanctuary>("Sanctuary");
}

}  // namespace rumbler
