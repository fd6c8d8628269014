/*
 * Checks the path of a fuel cube from the intake zone to the vehicle's fuel count. The intake's
 * enter and exit callbacks keep the device's matters list, the button press moves the cubes that
 * are free under the mask, and their fuel arrives when the transport animation is over. The tests
 * call the callbacks directly in place of real overlaps, and let frames run where time has to
 * pass.
 */
#include <gtest/gtest.h>

#include "core/events/event_system_manager.h"
#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "shared/items/take_matter.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/energy/energy_fixture.h"
#include "vehicle/energy/fuel_device.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

constexpr float kTransportSeconds = 0.5f;

class FuelFeeding : public EnergyFixture, public ::testing::Test {
  protected:
    // The order of these members matters: each child needs its parent built first, and the device
    // is added once its button, intake and animator exist.
    GameObject& deviceObject = Child(interior, "燃料装置");
    GameObject& mask = Child(deviceObject, "吸收物品遮罩");
    DeviceBtn& button = Child(deviceObject, "燃料按钮").AddComponent<DeviceBtn>();
    GetTrigger& intake = Child(deviceObject, "吸收物品区域").AddComponent<GetTrigger>();
    Animator& anim = deviceObject.AddComponent<Animator>();
    FuelDevice& device = deviceObject.AddComponent<FuelDevice>();
    DisasterDevice& disaster = deviceObject.AddComponent<DisasterDevice>();
    CarController* car = nullptr;
    GameObject& listener = GameObject::Create("listener");
    int fuelAdded = 0;

    FuelFeeding() {
        anim.states = {{.name = "Idle"}, {.name = "Transport", .length = kTransportSeconds}};
        car = &AddCar();
        Frames(1);
        // The first frame has set the vehicle up, so the tank is emptied after it and the counts
        // below equal what was fed.
        car->fuelNumber = 0;
        EventSystemManager::Main().AddEvent(&listener, "添加燃料", [this] { ++fuelAdded; });
    }

    // A cube lying in the world; its "mainTrigger" is what the intake zone sees.
    TakeMatter& Cube(int fuel, bool notFuel = false) {
        GameObject& cube = GameObject::Create("cube");
        // Without gravity the cube stays where it is during the seconds the tests let pass.
        cube.AddComponent<Rigidbody>().gravityScale = 0;
        cube.AddComponent<BoxCollider>();
        GameObject& zone = Child(cube, "mainTrigger");
        zone.AddComponent<BoxCollider>().isTrigger = true;
        zone.AddComponent<GetTrigger>();
        auto& matter = cube.AddComponent<TakeMatter>();
        matter.addFuel = fuel;
        matter.notFuel = notFuel;
        return matter;
    }
    static Collider& ZoneOf(TakeMatter& cube) {
        return *cube.gameObject().Find("mainTrigger")->GetComponent<Collider>();
    }
};

TEST_F(FuelFeeding, TheIntakeHoldsEachFeedableCubeOnceWhileItIsInside) {
    TakeMatter& cube = Cube(50);
    TakeMatter& stone = Cube(50, /*notFuel=*/true);
    Frames(1);
    // Of these four reports one counts: the second is a duplicate, the third is a cube marked
    // notFuel, and the fourth comes from a collider other than the mainTrigger.
    intake.enter(ZoneOf(cube));
    intake.enter(ZoneOf(cube));
    intake.enter(ZoneOf(stone));
    intake.enter(*cube.gameObject().GetComponent<Collider>());  // the cube's body is not its zone
    ASSERT_EQ(device.matters.size(), 1u);
    EXPECT_EQ(device.matters[0].get(), &cube);
    intake.exit(ZoneOf(cube));
    EXPECT_TRUE(device.matters.empty());
}

TEST_F(FuelFeeding, OnlyTheLyingCubeIsFedAndItsFuelArrivesOnceAfterTheTransportAnimation) {
    TakeMatter& lying = Cube(30);
    TakeMatter& held = Cube(50);
    Frames(1);
    held.isInPlayerHand = true;
    intake.enter(ZoneOf(held));
    intake.enter(ZoneOf(lying));

    button.onClick();
    EXPECT_EQ(lying.gameObject().parent(), &mask);
    EXPECT_EQ(held.gameObject().parent(), nullptr);
    ASSERT_EQ(device.matters.size(), 1u) << "the held cube stays in the intake";
    EXPECT_EQ(device.matters[0].get(), &held);

    // Stops 0.05 s before the end of the animation; the 0.1 s below then crosses it. This pins the
    // arrival to the end of the transport, not to the press.
    Seconds(FuelDevice::kFeedDelay + kTransportSeconds - 0.05);
    EXPECT_EQ(car->fuelNumber, 0);
    EXPECT_EQ(anim.currentStateName(), "Transport");
    Seconds(0.1);
    // 1750 * 30 / 100 = 525; the held cube's 50 percent must not be in it.
    EXPECT_EQ(car->fuelNumber, 525) << "30 percent of 1750";
    EXPECT_EQ(fuelAdded, 1);
    // Waits long enough for a transport that repeats to add the fuel again.
    Seconds(2);
    EXPECT_EQ(fuelAdded, 1);
}

TEST_F(FuelFeeding, CubesThatAreAllInTheHandFeedNothing) {
    TakeMatter& held = Cube(50);
    Frames(1);
    held.isInPlayerHand = true;
    intake.enter(ZoneOf(held));
    // Skips the button, so the refusal is shown to lie in AddFuel itself.
    device.AddFuel();
    Seconds(3);
    EXPECT_EQ(car->fuelNumber, 0);
    EXPECT_EQ(fuelAdded, 0);
    EXPECT_EQ(anim.currentStateName(), "Idle");
}

TEST_F(FuelFeeding, TheButtonOfAnEmptyIntakeNeitherWearsTheDeviceNorFeeds) {
    disaster.health = 1000;  // wear applies below full health only
    button.onClick();
    Seconds(3);
    EXPECT_EQ(disaster.health, 1000);
    EXPECT_EQ(fuelAdded, 0);
}

TEST_F(FuelFeeding, ACubeFedTwiceByQuickPressesCountsOnce) {
    TakeMatter& cube = Cube(50);
    Frames(1);
    intake.enter(ZoneOf(cube));
    button.onClick();
    Frames(3);
    // Three frames are 0.05 s, so the second press comes while the first feeding is still under
    // way. One cube gives 1750 * 50 / 100 = 875; counted twice it would give 1750.
    button.onClick();
    Seconds(3);
    EXPECT_EQ(car->fuelNumber, 875);
    EXPECT_EQ(fuelAdded, 1);
}

}  // namespace
}  // namespace rumbler::test
