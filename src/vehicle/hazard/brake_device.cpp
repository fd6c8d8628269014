/*
 * Turns a press of its button into a brake call on the car and stays open until BrakeBack is
 * called. Init wires the button to Brake, and isOpen gates both directions, so a repeated press or
 * release changes nothing. BrakeBack resets the device's own state and animation and makes no call
 * on the car.
 */
#include "vehicle/hazard/brake_device.h"

#include "platform/anim/animator.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kBrakeButton = "输入/刹车按钮";
}  // namespace

void BrakeDevice::Init(CarController* owner) {
    carController = owner;
    // A later call still replaces the owner, but the lookups and wiring run once.
    if (isInit) return;
    isInit = true;
    isOpen = false;
    anim = gameObject().GetComponent<Animator>();
    if (GameObject* button = gameObject().Find(kBrakeButton)) brakeBtn = button->GetComponent<DeviceBtn>();
    if (DeviceBtn* button = brakeBtn.get()) button->onClick = [this] { Brake(); };
}

void BrakeDevice::Brake() {
    if (isOpen) return;
    isOpen = true;
    if (CarController* car = carController.get()) car->Brake();
    if (Animator* a = anim.get()) {
        a->SetTrigger("open");
        a->ResetTrigger("close");
    }
}

void BrakeDevice::BrakeBack() {
    if (!isOpen) return;
    isOpen = false;
    if (Animator* a = anim.get()) {
        a->SetTrigger("close");
        a->ResetTrigger("open");
    }
}

void RegisterBrakeDevice() {
    RegisterComponent<BrakeDevice>("BrakeDevice", {}, {Required(kBrakeButton)});
}

}  // namespace rumbler
