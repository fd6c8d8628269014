/*
 * Records how far the wheels stray and how fast the body spins while the car's root object hangs
 * under a parent, which counts as being carried. The worst values and the step count run on across
 * carries.
 */
#include "mechanisms/carry_probe.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {
namespace {

// The farthest any wheel's centre is from its anchor on the driving body.
float WheelGap(const DriveController& drive) {
    float worst = 0;
    for (const WheelJoint* joint : drive.gameObject().GetComponents<WheelJoint>()) {
        const Rigidbody* wheel = joint->connectedBody.get();
        // Joints without a connected body are skipped; with no wheels left the gap is 0.
        if (!wheel) continue;
        const Vec2 anchor = drive.transform().TransformPoint(joint->anchor);
        worst = std::max(worst, (wheel->position() - anchor).Length());
    }
    return worst;
}
}  // namespace

void CarryProbe::FixedUpdate() {
    const DriveController* drive = DriveController::Main;
    const CarController* car = CarController::Main;
    const GameObject* root = car ? car->gameObject().parent() : nullptr;
    if (!drive || !root) return;
    const bool carried = root->parent() != nullptr;
    // Each new carry takes its own baseline: with 0.10 at the first step, a later gap of 0.25
    // counts as 0.15.
    if (carried && !carrying_) restGap_ = WheelGap(*drive);
    carrying_ = carried;
    if (!carried) return;
    ++carriedSteps;
    worstWheelGap = std::max(worstWheelGap, WheelGap(*drive) - restGap_);
    if (const Rigidbody* body = drive->mainRig.get())
        worstAngularSpeed = std::max(worstAngularSpeed, std::abs(body->angularVelocity()));
}

void RegisterCarryProbe() {
    RegisterComponent<CarryProbe>("CarryProbe");
}

}  // namespace rumbler
