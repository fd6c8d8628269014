#include "vehicle/energy/power_device.h"

#include <cmath>

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/relative_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/transform_tweens.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/energy/travel_limits.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kPowerLever = "动力按钮";
constexpr const char* kPowerGauge = "动力液遮罩";
}  // namespace

namespace {

Vec3 GaugeScale(float fuelPercent) {
    return {fuelPercent * 0.01f, 1, 1};
}

// The relative joint that holds the lever: on the lever, or on a body above it (the vehicle's
// interior, holding the lever in its own, pitching frame) with the lever as its connected body.
RelativeJoint* LeverJoint(GameObject& lever) {
    if (auto* own = lever.GetComponent<RelativeJoint>()) return own;
    const Rigidbody* body = lever.GetComponent<Rigidbody>();
    for (GameObject* o = lever.parent(); o && body; o = o->parent())
        for (RelativeJoint* joint : o->GetComponents<RelativeJoint>())
            if (joint->connectedBody.get() == body) return joint;
    return nullptr;
}
}  // namespace

void PowerDevice::FindParts() {
    powerBtn = Ref<GameObject>(gameObject().Find(kPowerLever));
    fuelShow = Ref<GameObject>(gameObject().Find(kPowerGauge));
    if (!powerBtn) return;
    relative = Ref<RelativeJoint>(LeverJoint(*powerBtn));
    if (auto limits = ReadTravelLimits(*powerBtn)) {
        relativeMin = limits->min;
        relativeMax = limits->max;
        relativeValue = limits->span();
    }
}

void PowerDevice::FixedUpdate() {
    SetUp();
    if (!powerBtn) return;
    KeepDriverBehindLever();
    // Equal limits would divide by zero; such a lever never reports power.
    float share = relativeValue != 0 ? (powerBtn->transform().localPosition().x - relativeMin) / relativeValue : 0.f;
    powerNumber = static_cast<int>(std::trunc(share * 100));
    if (carController) carController->SetPowerNumber(powerNumber);
}

// The lever is a body its joint drags along with the vehicle, so at speed, at the foot of a slope
// or when it is snapped back, it can slip behind the driver. In front of it, between it and the
// stop, he could neither push it nor walk back past it; he is put back behind it instead.
void PowerDevice::KeepDriverBehindLever() {
    PlayerController* driver = PlayerController::Main;
    if (!driver || !driver->inCar || driver->isInLadder) return;
    const Transform& frame = transform();
    const Vec3 lever = powerBtn->transform().localPosition();
    const Vec3 world = driver->transform().position();
    const Vec2 at = frame.InverseTransformPoint({world.x, world.y});
    if (at.x <= lever.x || at.x > lever.x + kAheadOfLever) return;
    if (at.y < lever.y - kFeetBelowLever || at.y > lever.y + kLeverHeight) return;
    const Vec2 behind = frame.TransformPoint({lever.x - kDriverBehindLever, at.y});
    driver->transform().SetPosition({behind.x, behind.y, world.z});
}

void PowerDevice::SetFuelNumberForAnim(float fuel) {
    SetUp();
    if (!fuelShow) return;
    isAnim = true;
    // A newer fuel change takes the gauge over; the older animation must not end it early.
    gaugeTween_.Kill();
    Ref<PowerDevice> self(this);
    gaugeTween_ = tween::Scale(*fuelShow, GaugeScale(fuel), kGaugeSeconds).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->isAnim = false;
    });
}

void PowerDevice::SetFuelNumber(float fuel) {
    SetUp();
    if (isAnim || !fuelShow) return;
    fuelShow->transform().SetLocalScale(GaugeScale(fuel));
}

void PowerDevice::RelativeOut() {
    SetUp();
    if (!powerBtn) return;
    Vec3 p = powerBtn->transform().localPosition();
    powerBtn->transform().SetLocalPosition({relativeMin, p.y, p.z});
}

void PowerDevice::SetBtnOpen(bool open) {
    SetUp();
    if (relative) relative->maxForce = open ? kFreeForce : kLockedForce;
}

void RegisterPowerDevice() {
    RegisterComponent<PowerDevice>("PowerDevice", {}, {Required(kPowerLever), Optional(kPowerGauge)});
}

}  // namespace rumbler
