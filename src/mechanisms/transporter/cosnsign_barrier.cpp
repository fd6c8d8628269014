/*
 * Runs the station's two buttons, each of which works once. OpenChain needs the vehicle on the
 * flat car, raises both chains and then has the ConsignCar bring out its power button. OpenDoor
 * does not depend on it, and its openDoor flag is what ConsignCar::MoveTheCar checks.
 */
#include "mechanisms/transporter/cosnsign_barrier.h"

#include "mechanisms/gates/mechanism_parts.h"
#include "mechanisms/transporter/consign_car.h"
#include "platform/objects/component_registry.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"
#include "shared/triggers/get_trigger.h"

namespace rumbler {

void CosnsignBarrier::Start() {
    consignCar = Ref<ConsignCar>(RequirePart<ConsignCar>(gameObject(), "托运车机关/托运车"));
    openChainBtn = BindButton(*this, "托运车机关/升起铰链按钮", &CosnsignBarrier::OpenChain);
    openDoorBtn = BindButton(*this, "托运车机关/升降门按钮", &CosnsignBarrier::OpenDoor);
    chain1 = Ref<GameObject>(RequirePart(gameObject(), "托运车机关/车链1"));
    chain2 = Ref<GameObject>(RequirePart(gameObject(), "托运车机关/车链2"));
    door = Ref<GameObject>(RequirePart(gameObject(), "托运车机关/升降门"));
    getTrigger = Ref<GetTrigger>(RequirePart<GetTrigger>(gameObject(), "托运车机关"));
    if (getTrigger) getTrigger->stay = [](Collider& other) { HoldOffLightning(other); };
}

void CosnsignBarrier::OpenChain() {
    ConsignCar* car = consignCar.get();
    if (!car || !car->isCarIn() || openChain) return;
    // Set only past the checks, so a push made without the vehicle can be repeated.
    openChain = true;
    PlayMechanismSound("开门");
    Sequence raise = tween::NewSequence(&gameObject());
    if (chain1) raise.Append(tween::MoveLocalY(*chain1, kChainUpY, kChainSeconds));
    // Join runs this beside chain1's move, so the button is called out after 2.5 + 0.5 = 3 s.
    if (chain2) raise.Join(tween::MoveLocalY(*chain2, kChainUpY, kChainSeconds));
    raise.AppendInterval(kChainPause).AppendCallback([car = consignCar] {
        if (car) car->SetBtnOpenAnim();
    });
}

void CosnsignBarrier::OpenDoor() {
    if (openDoor) return;
    // Set as the 1.5 s rise begins, so the car accepts a push from this moment.
    openDoor = true;
    PlayMechanismSound("机关启动");
    if (door) tween::MoveLocalY(*door, kDoorUpY, kDoorSeconds);
}

void RegisterCosnsignBarrier() {
    RegisterComponent<CosnsignBarrier>("CosnsignBarrier");
}

}  // namespace rumbler
