#include "vehicle/energy/power_device.h"

#include <cmath>

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/relative_joint.h"
#include "platform/tween/transform_tweens.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/energy/travel_limits.h"

namespace rumbler {

namespace {
const ComponentRegistration<PowerDevice> kRegistration{"PowerDevice"};

Vec3 GaugeScale(float fuelPercent) { return {fuelPercent * 0.01f, 1, 1}; }
}  // namespace

void PowerDevice::FindParts() {
    powerBtn = Ref<GameObject>(gameObject().Find("动力按钮"));
    fuelShow = Ref<GameObject>(gameObject().Find("动力液遮罩"));
    if (!powerBtn) return;
    relative = Ref<RelativeJoint>(powerBtn->GetComponent<RelativeJoint>());
    if (auto limits = ReadTravelLimits(*powerBtn)) {
        relativeMin = limits->min;
        relativeMax = limits->max;
        relativeValue = limits->span();
    }
}

// The driver pushes the lever by walking into it. Once he stops (or turns), the lever springs back
// through him: were it solid, it would rest against a driver who stands still where he let go,
// read a little power and drive on for good.
void PowerDevice::LetLeverBack() {
    const PlayerController* driver = PlayerController::Main;
    const bool pushing = driver && driver->nextMove.x * relativeValue > 0;
    for (Collider* c : powerBtn->GetComponents<Collider>())
        if (c->isTrigger == pushing) c->isTrigger = !pushing;
}

void PowerDevice::FixedUpdate() {
    SetUp();
    if (!powerBtn) return;
    LetLeverBack();
    // Equal limits would divide by zero; such a lever never reports power.
    float share = relativeValue != 0
                      ? (powerBtn->transform().localPosition().x - relativeMin) / relativeValue
                      : 0.f;
    powerNumber = static_cast<int>(std::trunc(share * 100));
    if (carController) carController->SetPowerNumber(powerNumber);
}

void PowerDevice::SetFuelNumberForAnim(float fuel) {
    SetUp();
    if (!fuelShow) return;
    isAnim = true;
    // A newer fuel change takes the gauge over; the older animation must not end it early.
    gaugeTween_.Kill();
    Ref<PowerDevice> self(this);
    gaugeTween_ = tween::Scale(*fuelShow, GaugeScale(fuel), kGaugeSeconds)
                      .SetEase(Ease::Linear)
                      .OnComplete([self] {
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

}  // namespace rumbler
