/*
 * Checks when the driver counts as inside the vehicle and what the level hears about it through
 * events. The tests set his fields or position, then run whole frames or call the controller
 * directly, and read back inCar, his parent object and the event counts. PlayerController::Main,
 * CarController::Main and the event manager are reached statically, so a test that replaces one of
 * them has to mind what it leaves behind.
 */
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {
namespace {

class DriverAndVehicle : public DriverTest {
  protected:
    GameObject& room = GameObject::Create("汽车停留室");
    EventCounter events{"PlayerInTheCar", "PlayerOutTheCar", "GameOver", "SetShellClose"};
};

TEST_F(DriverAndVehicle, StartsInsideAndTellsTheLevelAtTheEndOfTheFirstFrame) {
    EXPECT_TRUE(pim.inCar);
    EXPECT_EQ(PlayerController::Main, &pim);
    // Once the frame has run, Main points to this newer driver, so code reading Main must not
    // expect the first one to keep it.
    GameObject& inside = GameObject::Create("second driver", &room);
    inside.AddComponent<PlayerController>();
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(events["PlayerInTheCar"], 1);
    EXPECT_EQ(PlayerController::Main, inside.GetComponent<PlayerController>());
}

// The driver lands on the outside ground (layer 10): his ground trigger stops the fall, and the
// solid contact takes him out of the vehicle on every step of it.
TEST_F(DriverAndVehicle, TouchingTheOutsideGroundLeavesTheVehicle) {
    pimObject.SetParent(&room, true);
    auto& body = pimObject.AddComponent<Rigidbody>();
    // The fall comes from the controller's own vertical speed; physics gravity on top would add a
    // second pull.
    body.gravityScale = 0;
    body.freezeRotation = true;
    auto& feet = AddChild(pimObject, "Feet").AddComponent<BoxCollider>();
    feet.size = {0.3f, 0.1f};
    feet.offset = {0, -0.35f};
    feet.isTrigger = true;
    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(PlayerController::kOutsideGroundLayer);
    // The ground's top is at -0.5 + 0.5 = 0. The feet box ends 0.35 + 0.05 = 0.4 below the
    // driver's centre, so it touches at height 0.4, the value expected of groundPosY.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {20, 1};
    pimObject.transform().SetPosition({0, 1, 0});

    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(pim.inCar);
    EXPECT_EQ(pimObject.parent(), nullptr);
    EXPECT_TRUE(pim.canjump);
    EXPECT_GT(events["PlayerOutTheCar"], 1) << "sent on every step of the contact";
    EXPECT_NEAR(pim.groundPosY, 0.4f, 0.1f);
    EXPECT_GT(pimObject.transform().position().y, 0.2f) << "stands on the ground";
}

TEST_F(DriverAndVehicle, FallingBelowZeroOutsideSendsGameOverOnce) {
    pim.inCar = false;
    pimObject.transform().SetPosition({0, -0.1f, 0});
    // Half a second below zero gives a repeated GameOver time to show up in the count.
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_EQ(events["GameOver"], 1);
    EXPECT_TRUE(GameManager::Main().isDeadForPlayer);
    EXPECT_TRUE(pim.isGameEnd);
}

TEST_F(DriverAndVehicle, BelowZeroInsideTheVehicleIsNoDeath) {
    pimObject.transform().SetPosition({0, -5, 0});
    for (int i = 0; i < 5; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_EQ(events["GameOver"], 0);
}

TEST_F(DriverAndVehicle, ReturningPutsTheDriverInTheRoomAndClosesTheShell) {
    auto car = std::make_shared<CarController>();  // a stand-in vehicle: only its room is read
    car->recRoom = &room;
    CarController::Main = car.get();
    // The room is away from the origin, so the position check below tells a local placement from a
    // world one.
    room.transform().SetPosition({30, 4, 0});
    pim.inCar = false;
    EventSystemManager::Main().Send("PlayerReturnTheCar");
    CarController::Main = nullptr;

    EXPECT_TRUE(pim.inCar);
    EXPECT_EQ(pimObject.parent(), &room);
    EXPECT_EQ(pimObject.transform().localPosition(), (Vec3{0, 0, -50}));
    EXPECT_EQ(events["PlayerInTheCar"], 1);
    EXPECT_EQ(events["SetShellClose"], 1);
}

TEST_F(DriverAndVehicle, TheTransporterLockKeepsTheDriverOnIt) {
    GameObject& transporter = GameObject::Create("transporter");
    pim.LockPlayerParent(&transporter);
    EXPECT_FALSE(pim.inCar);
    // While the lock holds, this call changes neither the parent nor inCar and sends no event; the
    // same call works after the unlock.
    pim.SetPlayerParent(&room);
    EXPECT_EQ(pimObject.parent(), &transporter);
    EXPECT_EQ(events["PlayerInTheCar"], 0);
    pim.UnLockPlayerParent();
    pim.SetPlayerParent(&room);
    EXPECT_EQ(pimObject.parent(), &room);
    EXPECT_TRUE(pim.inCar);
    pim.SetPlayerParent(&room);
    EXPECT_EQ(events["PlayerInTheCar"], 2) << "sent also when nothing changed";
}

TEST_F(DriverAndVehicle, TheMoveStopBlocksOnlyTheWayAwayFromTheVehicle) {
    pimObject.transform().SetPosition({-8, 0, 0});  // no driving body: the vehicle counts as at 0
    pim.SetMoveStop();
    EXPECT_TRUE(pim.leftMoveStop);
    EXPECT_FALSE(pim.rightMoveStop);
    pimObject.transform().SetPosition({8, 0, 0});
    // The second call must also clear the left stop set before, or the driver would be blocked on
    // both sides.
    pim.SetMoveStop();
    EXPECT_FALSE(pim.leftMoveStop);
    EXPECT_TRUE(pim.rightMoveStop);
    pim.ReleaseMoveStop();
    EXPECT_FALSE(pim.leftMoveStop || pim.rightMoveStop);
}

}  // namespace
}  // namespace rumbler::test
