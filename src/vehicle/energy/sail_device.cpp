/*
 * Keeps the sail's open state and passes each change to the vehicle and the animator. A button
 * press goes to the vehicle first; the sail itself turns over in ChangeSail, which picks the
 * opposite of isOpen. The damage zone's contacts are forwarded to the vehicle only while the sail
 * is open.
 */
#include "vehicle/energy/sail_device.h"

#include "platform/anim/animator.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kSailDamageZone = "风帆受损碰撞区";
constexpr const char* kSailButton = "风帆按钮";
}  // namespace

void SailDevice::FindParts() {
    anim = Ref<Animator>(gameObject().GetComponent<Animator>());
    Ref<SailDevice> self(this);
    if (GameObject* zone = gameObject().Find(kSailDamageZone)) {
        getTrigger = Ref<GetTrigger>(zone->GetComponent<GetTrigger>());
        if (getTrigger)
            getTrigger->stay = [self](Collider& other) {
                if (self) self->SailBeHit(other);
            };
    }
    if (GameObject* button = gameObject().Find(kSailButton)) {
        btn = Ref<DeviceBtn>(button->GetComponent<DeviceBtn>());
        if (btn)
            btn->onClick = [self] {
                if (self && self->carController) self->carController->ChangeSailBtnClick();
            };
    }
}

void SailDevice::ChangeSail() {
    if (isOpen)
        SetSailClose();
    else
        SetSailOpen();
}

void SailDevice::SetSailOpen() {
    SetUp();
    if (carController) carController->SetSail(true);
    if (anim) {
        anim->SetTrigger("open");
        // Withdraws the opposite request, so a closing still pending from a quick earlier change
        // cannot play after this opening.
        anim->ResetTrigger("close");
    }
    isOpen = true;
}

void SailDevice::SetSailClose() {
    SetUp();
    if (carController) carController->SetSail(false);
    if (anim) {
        anim->SetTrigger("close");
        anim->ResetTrigger("open");
    }
    isOpen = false;
}

void SailDevice::SailBeHit(Collider& other) {
    // Trigger colliders do not count as solid; the driver's own collider is one while he climbs a
    // ladder, so he does no damage then. There is no cooldown here: a lasting contact reaches the
    // vehicle again on every step.
    if (other.isTrigger || !isOpen) return;
    if (carController) carController->SailBeHit();
}

void RegisterSailDevice() {
    RegisterComponent<SailDevice>("SailDevice", {}, {Optional(kSailDamageZone), Required(kSailButton)});
}

}  // namespace rumbler
