#include "vehicle/parts/device_btn.h"

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler {
namespace {

// Parent's units: how close to rest the button must come back before it re-arms.
constexpr float kReArmDistance = 0.1f;
}  // namespace

void DeviceBtn::Start() {
    backPos = transform().localPosition();
}

void DeviceBtn::OnEnable() {
    // A re-arm cut short by deactivation would leave the button fired for good.
    if (btnBack && !getBtnBack_.running()) GetBtnBack();
}

void DeviceBtn::OnCollisionEnter(const Collision& collision) {
    Push(collision);
}
void DeviceBtn::OnCollisionStay(const Collision& collision) {
    Push(collision);
}

void DeviceBtn::Push(const Collision& collision) {
    if (!collision.collider || collision.collider->isTrigger) return;
    const PlayerController* driver = DriverOf(*collision.collider);
    if (!driver || !WalksInto(*driver)) return;
    if (DistanceFromRest() < setDistance || btnBack) return;
    onClick();
    btnBack = true;
    if (letThrough) SetLetThrough(true);
    getBtnBack_.Stop();
    GetBtnBack();
}

void DeviceBtn::OnTriggerStay(Collider& other) {
    if (lettingThrough_ && !other.isTrigger && DriverOf(other)) driverInside_ = true;
}

// Before each step: solid again once re-armed and the driver has left it.
void DeviceBtn::FixedUpdate() {
    if (lettingThrough_ && !btnBack && !driverInside_) SetLetThrough(false);
    driverInside_ = false;
}

void DeviceBtn::SetLetThrough(bool through) {
    lettingThrough_ = through;
    for (Collider* c : gameObject().GetComponents<Collider>()) c->isTrigger = through;
}

// A driver who walks on past a button's back and meets its face from behind shoves it the way it
// is pressed while he himself goes the other way: a push against his walking direction is no press.
bool DeviceBtn::WalksInto(const PlayerController& driver) const {
    const Transform* parent = transform().parent();
    const Vec3 now = transform().localPosition();
    // In the world: a parent may be turned or mirrored.
    const Vec2 shove = parent ? parent->TransformPoint({now.x, now.y}) - parent->TransformPoint({backPos.x, backPos.y})
                              : Vec2{now.x - backPos.x, now.y - backPos.y};
    return shove.x * driver.nextMove.x + shove.y * driver.nextMove.y >= 0;
}

float DeviceBtn::DistanceFromRest() const {
    return (transform().localPosition() - backPos).Length();
}

// Two frame ends after the press, then at every frame end until the button is back at rest.
void DeviceBtn::GetBtnBack() {
    auto& routines = Engine::Current().routines;
    GameObject* owner = &gameObject();
    getBtnBack_ = routines.EndOfFrame(
        [this, owner] { getBtnBack_ = Engine::Current().routines.EndOfFrame([this] { CheckBack(); }, owner); }, owner);
}

void DeviceBtn::CheckBack() {
    if (DistanceFromRest() <= kReArmDistance) {
        btnBack = false;
        return;
    }
    getBtnBack_ = Engine::Current().routines.EndOfFrame([this] { CheckBack(); }, &gameObject());
}

void RegisterDeviceBtn() {
    RegisterComponent<DeviceBtn>(
        "DeviceBtn", {Field("setDistance", &DeviceBtn::setDistance), Field("letThrough", &DeviceBtn::letThrough)});
}

}  // namespace rumbler
