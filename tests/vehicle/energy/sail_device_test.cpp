/*
 * Drives a sail through its button, through wear while driving and through hits on its damage
 * zone, and checks the open state, the animator triggers and the remaining health. The device, its
 * health component and its animator share one object, while the button and the damage zone are
 * children. The tests call the button and zone callbacks directly, so no physics contact is
 * needed.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/energy/energy_fixture.h"
#include "vehicle/energy/sail_device.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

class Sail : public EnergyFixture, public ::testing::Test {
  protected:
    GameObject& deviceObject = Child(interior, "风帆装置");
    DeviceBtn& button = Child(deviceObject, "风帆按钮").AddComponent<DeviceBtn>();
    GetTrigger& damageZone = Child(deviceObject, "风帆受损碰撞区").AddComponent<GetTrigger>();
    Animator& anim = deviceObject.AddComponent<Animator>();
    SailDevice& device = deviceObject.AddComponent<SailDevice>();
    DisasterDevice& disaster = deviceObject.AddComponent<DisasterDevice>();
    CarController& car = AddCar();
    Collider& rock = GameObject::Create("rock").AddComponent<BoxCollider>();
    Collider& rain = GameObject::Create("rain").AddComponent<BoxCollider>();

    Sail() {
        anim.states = {{.name = "Closed"}};
        rain.isTrigger = true;
        // Runs after all the members above are built, so the components share their first frame
        // before a test touches them.
        Frames(1);
    }
};

TEST_F(Sail, TheButtonTogglesTheSailAndItsAnimatorTriggers) {
    EXPECT_FALSE(device.isOpen);
    button.onClick();
    EXPECT_TRUE(device.isOpen);
    EXPECT_TRUE(anim.IsTriggerSet("open"));
    EXPECT_FALSE(anim.IsTriggerSet("close"));
    button.onClick();
    EXPECT_FALSE(device.isOpen);
    EXPECT_TRUE(anim.IsTriggerSet("close"));
    EXPECT_FALSE(anim.IsTriggerSet("open"));
}

TEST_F(Sail, ABrokenSailIgnoresItsButtonAndClosesWhenWornToZeroWhileDriving) {
    device.SetSailOpen();
    // So little health is left that a single use while driving takes it to zero, which has to
    // close the sail.
    disaster.health = 0.1f;
    car.SetSailUsing();
    EXPECT_FALSE(device.isOpen);
    button.onClick();
    EXPECT_FALSE(device.isOpen);
}

TEST_F(Sail, ASolidHitOnTheOpenSailClosesItOnceAndDamagesIt) {
    damageZone.stay(rock);  // closed: nothing
    EXPECT_EQ(disaster.health, DisasterDevice::kHealthMax);
    device.SetSailOpen();
    damageZone.stay(rain);  // a trigger: nothing
    EXPECT_TRUE(device.isOpen);
    damageZone.stay(rock);
    // The first hit has already closed the sail, so this one costs nothing: 500 is lost in total,
    // not 1000.
    damageZone.stay(rock);
    EXPECT_FALSE(device.isOpen);
    EXPECT_EQ(disaster.health, DisasterDevice::kHealthMax - 500);
}

}  // namespace
}  // namespace rumbler::test
