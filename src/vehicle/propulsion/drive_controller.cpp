/*
 * Combines the drive speed, a decaying burst bonus and the wind's share into one motor setting and
 * copies it to the wheel joints in the physics step. Driving, stopping and sailing just change
 * state that FixedUpdate reads on its next step; braking, traction pulls and burst pushes act on
 * the bodies directly. Awake has to find the parts first, and each use of a part checks for null,
 * so a missing wheel or body is skipped. The shell events only move the wheels in depth.
 */
#include "vehicle/propulsion/drive_controller.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kWheels = "车轮";
}  // namespace

namespace {

// The wheels' depth against the shell: in front of it while the shell shows (further with the
// driver inside, so the driver's room stays behind them), behind it while it is see-through.
constexpr float kWheelsZShellOpenDriverIn = -120;
constexpr float kWheelsZShellOpen = -20;
constexpr float kWheelsZShellClosed = 20;

// The joint holding `wheel`: on the wheel's own object, or on the driving body connected to it.
WheelJoint* FindWheelJoint(const GameObject& body, const GameObject& wheel, const Rigidbody* wheelRig) {
    if (auto* own = wheel.GetComponent<WheelJoint>()) return own;
    // Joints on the body are told apart by the body they connect to, which is how BuildDrivingRig
    // makes them.
    for (auto* joint : body.GetComponents<WheelJoint>())
        if (wheelRig && joint->connectedBody.get() == wheelRig) return joint;
    return nullptr;
}

}  // namespace

void DriveController::Awake() {
    Main = this;
    FindParts();
    motor = {};
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), vehicle_events::kSetShellOpen, [this] { SetShellOpen(); });
    bus.AddEvent(&gameObject(), vehicle_events::kSetShellClose, [this] { SetShellClose(); });
}

void DriveController::OnDestroy() {
    // A newer controller may have taken Main already; its pointer must survive this one's end.
    if (Main == this) Main = nullptr;
}

void DriveController::FindParts() {
    if (GameObject* parent = gameObject().parent())
        if (GameObject* interior = parent->Find("汽车内部")) carController = interior->GetComponent<CarController>();
    mainRig = gameObject().GetComponent<Rigidbody>();
    wheels = gameObject().Find(kWheels);
    const std::array<Ref<WheelJoint>*, 4> joints{&wheel1, &wheel2, &wheel3, &wheel4};
    const std::array<Ref<Rigidbody>*, 4> rigs{&wheel1Rig, &wheel2Rig, &wheel3Rig, &wheel4Rig};
    if (!wheels) return;
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = wheels->Find(std::to_string(i + 1));
        if (!wheel) continue;
        *rigs[i] = wheel->GetComponent<Rigidbody>();
        *joints[i] = FindWheelJoint(gameObject(), *wheel, rigs[i]->get());
    }
}

void DriveController::FixedUpdate() {
    // Motors are switched off only when neither drive nor sail is wanted. The early return also
    // pauses the decay of speedUp, so a burst bonus gained at rest waits until the motors run.
    if (stopSpeed && sailSpeed <= 0) {
        SetWheelsMotor(false);
        return;
    }
    // One number serves as speed and torque: 1000 from driving plus 120 of burst gives 1120 for
    // both, and a sail of 1000 in wind makes it 2120.
    motor.motorSpeed = motor.maxMotorTorque = speed + speedUp;
    if (isGetWind) {
        motor.motorSpeed += sailSpeed;
        motor.maxMotorTorque += sailSpeed;
    }
    // The motors stay on, but with a torque limit of zero they neither drive nor hold the wheels.
    if (stopMoveAll) motor = {};
    SetWheelsMotor(true);
    if (speedUp > 0) speedUp = std::max(speedUp - kSpeedUpDecay, 0.f);
    if (sailSpeed > 0)
        if (auto* car = carController.get()) car->SetSailUsing();
}

void DriveController::SetWheelsMotor(bool on) {
    for (auto* joint : {wheel1.get(), wheel2.get(), wheel3.get(), wheel4.get()}) {
        if (!joint) continue;
        joint->useMotor = on;
        if (!on) continue;
        joint->motorSpeed = motor.motorSpeed;
        joint->maxMotorTorque = motor.maxMotorTorque;
    }
}

void DriveController::SetWheelsDrag(float drag) {
    for (auto* rig : {wheel1Rig.get(), wheel2Rig.get(), wheel3Rig.get(), wheel4Rig.get()})
        if (rig) rig->angularDrag = drag;
}

void DriveController::MoveOn() {
    if (isMoveOn) return;
    stopSpeed = false;
    isMoveOn = true;
    speed = speedMax;
}

void DriveController::Stop() {
    if (!isMoveOn) return;
    // sailSpeed is untouched, so an open sail in wind still drives after Stop.
    speed = 0;
    stopSpeed = true;
    isMoveOn = false;
}

void DriveController::Brake() {
    if (isBreak) return;
    isBreak = true;
    SetWheelsDrag(holdSpeed);
}

void DriveController::BrakeBack() {
    if (!isBreak) return;
    isBreak = false;
    SetWheelsDrag(kReleasedDrag);
}

// The pushes number a fifth of the input, rounded down, and the bonus is ten times the input: 12
// gives 2 pushes and 120 degrees per second, gone after 24 motor steps. A new call replaces the
// remaining bonus instead of adding to it.
void DriveController::SpeedUp(float number) {
    if (stopMoveAll) return;
    Burst(static_cast<int>(number * 0.2f));
    speedUp = number * 10;
}

// Each push waits its 0.1 s first, so a burst of n pushes ends n × 0.1 s after the release.
// Pushes of an earlier burst keep coming: bursts run side by side.
void DriveController::Burst(int pushesLeft) {
    if (pushesLeft <= 0) return;
    Engine::Current().routines.Wait(
        kBurstInterval,
        [this, pushesLeft] {
            if (auto* rig = mainRig.get()) rig->AddRelativeForce({kBurstForce, 0});
            Burst(pushesLeft - 1);
        },
        &gameObject());
}

void DriveController::DragCarFront() {
    Pull(1);
}
void DriveController::DragCarBack() {
    Pull(-1);
}

void DriveController::Pull(float direction) {
    if (stopMoveAll || isMoveOn) return;
    Rigidbody* rig = mainRig.get();
    if (!rig) return;
    // The body's own x axis in world space, so a tilted body is pulled along its tilt.
    const Vec2 forward = transform().TransformDirection({1, 0});
    rig->AddImpulse(forward * (dragCarPower * direction));
}

void DriveController::SetSailSpeed(bool open) {
    sailSpeed = open ? sailSpeedMax : 0;
}

void DriveController::ChangeWindGet(bool wind) {
    // isGetWind is written here only when there is no car controller; otherwise the change goes
    // through it.
    if (auto* car = carController.get())
        car->ChangeWind(wind);
    else
        isGetWind = wind;
}

void DriveController::SetShellOpen() {
    // The depth is chosen once per opening: a second open event does not move the wheels, even if
    // the driver went in or out meanwhile.
    if (isOpenShell) return;
    isOpenShell = true;
    if (GameObject* w = wheels.get())
        w->transform().SetLocalPosition(
            {0, 0, GameManager::Main().playerInTheCar ? kWheelsZShellOpenDriverIn : kWheelsZShellOpen});
}

void DriveController::SetShellClose() {
    if (!isOpenShell) return;
    isOpenShell = false;
    if (GameObject* w = wheels.get()) w->transform().SetLocalPosition({0, 0, kWheelsZShellClosed});
}

void RegisterDriveController() {
    RegisterComponent<DriveController>(
        "DriveController",
        {Field("speedMax", &DriveController::speedMax), Field("sailSpeedMax", &DriveController::sailSpeedMax),
         Field("holdSpeed", &DriveController::holdSpeed), Field("dragCarPower", &DriveController::dragCarPower)},
        {Required(kWheels)});
}

}  // namespace rumbler
