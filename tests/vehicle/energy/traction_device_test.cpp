#include <gtest/gtest.h>

#include "shared/traction/traction_hook_fixture.h"
#include "vehicle/energy/traction_device.h"

namespace rumbler::test {
namespace {

// The front traction device at world (10, 2) with its hook; the driver carries the hook by hand.
class TractionDeviceSteps : public TractionHookFixture, public ::testing::Test {
  protected:
    TractionDevice& device = home.AddComponent<TractionDevice>();

    TractionDeviceSteps() {
        device.front = true;
        device.Init(nullptr);        // the vehicle's set-up, while the hook is at home
        driver.isTakeMatter = true;  // what the driver's grab would have set
        driver.mainTakeMatter = Ref<IPlayerTake>(&hook);
        hook.TakeIn(driver);
    }
    void Steps(int physicsSteps) { Frames(physicsSteps * 5 / 3 + 1); }
};

TEST_F(TractionDeviceSteps, TheHeldHookDragsWhileTautAndDropsHomeBeyondTwentyFive) {
    HandAt({28, 2});  // 18 ahead
    Steps(2);
    EXPECT_FALSE(device.isDragCar);
    EXPECT_TRUE(hook.isInHand);

    HandAt({32, 2});  // 22 ahead
    Steps(2);
    EXPECT_TRUE(device.isDragCar);
    EXPECT_TRUE(hook.isInHand);

    HandAt({36, 2});  // 26 ahead
    Steps(1);
    EXPECT_FALSE(device.isDragCar);
    EXPECT_TRUE(AtHome());
    EXPECT_TRUE(driver.isTakeMatter) << "the driver still counts as carrying until grab is pressed";
}

TEST_F(TractionDeviceSteps, AFrontHookCarriedBehindTheVehicleDropsAtOnce) {
    HandAt({9, 2});
    Steps(1);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(device.isDragCar);
}

TEST_F(TractionDeviceSteps, AHookOnAShackleLetsGoAndReturnsOnceTheVehicleIsWithinEleven) {
    GameObject& anchor = GameObject::Create("Shackle");
    anchor.transform().SetPosition({30, 2});
    Shackle& shackle = anchor.AddComponent<Shackle>();
    shackle.OnTriggerEnter(*hookObject.GetComponent<Collider>());
    HandAt({30, 2});
    hook.TakeOut(driver);
    ASSERT_TRUE(hook.isInShackle);

    Steps(2);  // 20 away (z −1 included): still hanging
    EXPECT_TRUE(hook.isInShackle);
    EXPECT_FALSE(device.isDragCar);

    home.transform().SetPosition({19.5f, 2});  // 10.5 in the plane, 10.55 with the hook's z
    Steps(1);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(hook.shackle) << "the shackle is forgotten, so the hook goes home";
}

}  // namespace
}  // namespace rumbler::test
