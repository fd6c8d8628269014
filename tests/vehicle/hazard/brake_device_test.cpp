/*
 * Presses a brake device's button twice, releases the brake and presses again, to show that a
 * press works only while the device is closed. The device's isOpen acts as the latch, and
 * BrakeBack resets it.
 */
#include "vehicle/hazard/brake_device.h"

#include <gtest/gtest.h>

#include "hazard_fixture.h"
#include "platform/anim/animator.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

TEST(BrakeDevice, ASecondPressIsIgnoredUntilTheBrakeIsReleased) {
    HazardRig rig;
    GameObject& object = GameObject::Create("刹车装置", &rig.car->gameObject());
    GameObject& input = GameObject::Create("输入", &object);
    GameObject::Create("刹车按钮", &input).AddComponent<DeviceBtn>();
    auto& anim = object.AddComponent<Animator>();
    auto& brake = object.AddComponent<BrakeDevice>();
    brake.Init(rig.car);

    brake.brakeBtn->onClick();
    EXPECT_TRUE(brake.isOpen);
    EXPECT_TRUE(rig.car->isInBrake);
    EXPECT_TRUE(anim.IsTriggerSet("open"));
    // Cleared by hand so that the second press would be noticed: if it took effect, it would set
    // the flag again.
    rig.car->isInBrake = false;
    brake.brakeBtn->onClick();
    EXPECT_FALSE(rig.car->isInBrake);

    brake.BrakeBack();
    EXPECT_FALSE(brake.isOpen);
    EXPECT_TRUE(anim.IsTriggerSet("close"));
    EXPECT_FALSE(anim.IsTriggerSet("open"));
    brake.brakeBtn->onClick();
    EXPECT_TRUE(rig.car->isInBrake);
}

}  // namespace
}  // namespace rumbler::test
