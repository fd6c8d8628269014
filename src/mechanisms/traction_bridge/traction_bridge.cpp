/*
 * Two button handlers and a tween sequence take the vehicle across. Trigger callbacks keep
 * carIsInTrigger current; DownBridge reads it to choose between seating the cup and a probe, and a
 * seated cup sets isAssemble, which MoveBridge needs. MoveBridge ties the vehicle to crane and
 * cup, and its sequence calls Release to undo that before the cup rises. Driving stays stopped
 * from DownBridge until Release.
 */
#include "mechanisms/traction_bridge/traction_bridge.h"

#include "core/motion/unit_manager.h"
#include "level/camera/camera_controller.h"
#include "mechanisms/gates/mechanism_parts.h"
#include "platform/objects/component_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/relative_joint.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {
namespace {

// The parent of the main car's object, so that reparenting moves everything under it; null without
// a car.
GameObject* VehicleRoot() {
    return CarController::Main ? CarController::Main->gameObject().parent() : nullptr;
}

void StopDriving(bool stop) {
    if (DriveController::Main) DriveController::Main->stopMoveAll = stop;
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void TractionBridge::Start() {
    traction = Ref<GameObject>(RequirePart(gameObject(), "牵引桥机关/牵引装置"));
    tractionBridge = Ref<GameObject>(traction ? RequirePart(*traction, "吸盘") : nullptr);
    relative = Ref<RelativeJoint>(tractionBridge ? tractionBridge->GetComponent<RelativeJoint>() : nullptr);
    stopMove = Ref<GameObject>(RequirePart(gameObject(), "牵引桥机关/牵引桥机关禁行区"));
    stopMoveNext = Ref<GameObject>(RequirePart(gameObject(), "牵引桥机关/牵引桥右侧禁行区"));
    getTrigger = Ref<GetTrigger>(RequirePart<GetTrigger>(gameObject(), "牵引桥机关/牵引桥机关牵引区"));
    downBridgeBtn = BindButton(*this, "牵引桥机关/牵引按钮", &TractionBridge::DownBridge);
    moveBridgeBtn = BindButton(*this, "牵引桥机关/牵引装置/吸盘/牵引启动按钮", &TractionBridge::MoveBridge);
    if (GetTrigger* zone = getTrigger.get()) {
        Ref<TractionBridge> self(this);
        // The callback outlives Start, so it holds a Ref and tests it before touching the
        // component.
        zone->enter = [self](Collider& other) {
            if (self && other.gameObject().layer() == kLiftLayer) self->carIsInTrigger = true;
        };
        zone->exit = [self](Collider& other) {
            if (self && other.gameObject().layer() == kLiftLayer) self->carIsInTrigger = false;
        };
    }
}

void TractionBridge::DownBridge() {
    if (!isAnimEnd || !tractionBridge) return;
    // Set again only after a probe; once the cup goes down onto the vehicle, this button stays
    // dead.
    isAnimEnd = false;
    if (carIsInTrigger) {
        StopDriving(true);
        Ref<TractionBridge> self(this);
        tween::MoveLocalY(*tractionBridge, kCupOnCarY, 1).OnComplete([self] {
            if (self) self->isAssemble = true;
        });
        return;
    }
    // Down and back takes 2 × 1.5 = 3 s, so the retry at 3.5 s finds the cup at rest.
    tween::MoveLocalY(*tractionBridge, kCupProbeY, 1.5).SetLoops(2, LoopType::Yoyo);
    UnitManager::Main().Wait(kProbeRetry, [self = Ref<TractionBridge>(this)] {
        if (self) self->isAnimEnd = true;
    });
}

void TractionBridge::MoveBridge() {
    if (!isAssemble || !traction || !tractionBridge) return;
    isAssemble = false;
    Show(stopMove, false);
    Show(stopMoveNext, false);
    // The offset stops configuring itself before a body is connected; Release undoes the two in
    // reverse order.
    if (RelativeJoint* joint = relative.get(); joint && DriveController::Main) {
        joint->autoConfigureOffset = false;
        joint->connectedBody = DriveController::Main->mainRig;
    }
    if (GameObject* root = VehicleRoot()) root->SetParent(traction.get());
    if (CameraController::Main) CameraController::Main->SetInCar();
    PlayMechanismSound("牵引桥运作");
    Ref<TractionBridge> self(this);
    // The steps run in turn: lift 1 s, cross 10 s, lower 1 s, pause 0.25 s. Release therefore
    // comes 12.25 s after the push, and the empty cup rises 0.25 s later.
    tween::NewSequence(&gameObject())
        .Append(tween::MoveLocalY(*tractionBridge, kCupLiftY, 1))
        .Append(tween::MoveLocalX(*traction, kCraneEndX, kCrossSeconds).SetEase(Ease::Linear))
        .Append(tween::MoveLocalY(*tractionBridge, kCupOnCarY, 1))
        .AppendInterval(0.25)
        .AppendCallback([self] {
            if (self) self->Release();
        })
        .AppendInterval(0.25)
        .Append(tween::MoveLocalY(*tractionBridge, kCupLiftY, 1));
}

void TractionBridge::Release() {
    if (RelativeJoint* joint = relative.get()) {
        joint->connectedBody = nullptr;
        joint->autoConfigureOffset = true;
    }
    if (GameObject* root = VehicleRoot()) root->SetParent(nullptr);
    if (CameraController::Main) CameraController::Main->OutTheCar();
    Show(stopMove, true);
    Show(stopMoveNext, true);
    StopDriving(false);
}

void RegisterTractionBridge() {
    RegisterComponent<TractionBridge>("TractionBridge");
}

}  // namespace rumbler
