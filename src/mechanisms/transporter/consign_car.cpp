/*
 * Carries the vehicle on a flat car over a fixed distance in physics steps.
 * CosnsignBarrier::OpenChain asks isCarIn and later calls SetBtnOpenAnim, which slides out the
 * button bound to MoveTheCar. A push attaches vehicle and driver and flips isMove; FixedUpdate
 * then moves the car until the distance is covered and EndRide detaches them. Nothing here clears
 * isMoveEnd, so the ride happens once.
 */
#include "mechanisms/transporter/consign_car.h"

#include <string>

#include "core/events/event_system_manager.h"
#include "mechanisms/gates/mechanism_parts.h"
#include "mechanisms/transporter/cosnsign_barrier.h"
#include "platform/objects/component_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {
namespace {

constexpr float kFenceUpY = 1.5f;
constexpr float kShellOutX = 0.95f;

GameObject* VehicleRoot() {
    return CarController::Main ? CarController::Main->gameObject().parent() : nullptr;
}

void SetProtected(bool on) {
    if (CarController::Main) CarController::Main->protectCar = on;
}
}  // namespace

bool ConsignCar::isCarIn() const {
    return getTrigger && getTrigger->isTrigger;
}

void ConsignCar::Start() {
    startPosX = transform().position().x;
    GameObject* station = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
    // The station component sits two levels up; without it MoveTheCar refuses every push.
    cosnsignBarrier = Ref<CosnsignBarrier>(station ? station->GetComponent<CosnsignBarrier>() : nullptr);
    colliderFront = Ref<GameObject>(RequirePart(gameObject(), "托运车前端碰撞区"));
    colliderBack = Ref<GameObject>(RequirePart(gameObject(), "托运车后端碰撞区"));
    getTrigger = Ref<GetTrigger>(RequirePart<GetTrigger>(gameObject(), "托运车汽车位置检测区"));
    animBar = Ref<GameObject>(RequirePart(gameObject(), "托运车围栏"));
    animShell = Ref<GameObject>(RequirePart(gameObject(), "托运车围栏/按钮外壳"));
    moveBtn = BindButton(*this, "托运车围栏/按钮外壳/托运车动力按钮", &ConsignCar::MoveTheCar);
    // Remembered before the shell slides, for SetBtnOpenAnim to put back.
    if (DeviceBtn* b = moveBtn.get()) moveBtnRest = b->transform().localPosition();
    for (size_t i = 0; i < wheels.size(); ++i)
        wheels[i] = Ref<GameObject>(RequirePart(gameObject(), "车轮" + std::to_string(i + 1)));
}

void ConsignCar::SetBtnOpenAnim() {
    // Both end colliders go on before the show starts, and EndRide takes them off.
    if (colliderFront) colliderFront->SetActive(true);
    if (colliderBack) colliderBack->SetActive(true);
    // With fence and shell present, the steps take 0.5 + 0.25 + 0.25 + 0.25 + 0.25 = 1.5 s before
    // the button is reseated and drawn.
    Sequence show = tween::NewSequence(&gameObject());
    if (animBar) show.Append(tween::MoveLocalY(*animBar, kFenceUpY, 0.5));
    show.AppendInterval(0.25).AppendCallback([shell = animShell] {
        if (shell) shell->SetActive(true);
    });
    show.AppendInterval(0.25);
    if (animShell) show.Append(tween::MoveLocalX(*animShell, kShellOutX, 0.25));
    show.AppendInterval(0.25).AppendCallback([button = moveBtn, rest = moveBtnRest] {
        DeviceBtn* b = button.get();
        if (!b) return;
        // Its body stays behind the sliding shell by however far the frames let it: back on its
        // place on the shell first, so its slider gives it the whole stroke. Its rest is where it
        // then stands, or it would count as pushed for good.
        b->transform().SetLocalPosition(rest);
        ReseatButton(*b, {0, 1, 0});
        if (auto* sprite = b->gameObject().GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
    });
}

void ConsignCar::MoveTheCar() {
    if (isMoveEnd || !cosnsignBarrier || !cosnsignBarrier->openDoor) return;
    // Only an unparented vehicle is attached, so a push that halts or restarts the car leaves it
    // where it is; a driver who already has a parent is left there too.
    if (GameObject* root = VehicleRoot(); root && !root->parent()) root->SetParent(&gameObject());
    if (PlayerController* driver = PlayerController::Main; driver && !driver->gameObject().parent())
        driver->LockPlayerParent(&gameObject());
    EventSystemManager::Main().Send(vehicle_events::kCloseAllCarLadder);
    SetProtected(true);
    // Halting leaves the riders attached and the car protected; only EndRide undoes that.
    isMove = !isMove;
}

void ConsignCar::FixedUpdate() {
    if (!isMove || isMoveEnd) return;
    for (const Ref<GameObject>& wheel : wheels)
        if (wheel) wheel->transform().SetLocalRotation(wheel->transform().localRotation() + kWheelTurn);
    transform().SetPosition(transform().position() + Vec3{kStepTravel, 0, 0});
    // Measured from the start position, not counted in pushes or time: 30 units at 0.1 a step take
    // about 300 steps, however often the car is halted.
    if (transform().position().x - startPosX >= moveSpeed) EndRide();
}

void ConsignCar::EndRide() {
    // From here FixedUpdate and MoveTheCar return at once, so the release below runs a single
    // time.
    isMoveEnd = true;
    if (colliderFront) colliderFront->SetActive(false);
    if (colliderBack) colliderBack->SetActive(false);
    if (GameObject* root = VehicleRoot()) root->SetParent(nullptr);
    if (PlayerController::Main) PlayerController::Main->UnLockPlayerParent();
    EventSystemManager::Main().Send(vehicle_events::kOpenAllCarLadder);
    SetProtected(false);
}

void RegisterConsignCar() {
    RegisterComponent<ConsignCar>("ConsignCar", {Field("moveSpeed", &ConsignCar::moveSpeed)});
}

}  // namespace rumbler
