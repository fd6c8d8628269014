/*
 * Checks the driver's own motion without the physics engine moving him: walking, jumping, falling,
 * and the states that block them. Update turns input into nextMove, and FixedUpdate applies
 * nextMove to the position in steps of 0.025 s and changes the vertical speed. Calling the two by
 * hand makes the result of a single step exact.
 */
#include "vehicle/driver/driver_fixture.h"
#include "vehicle/driver/driver_motion.h"

namespace rumbler::test {
namespace {

using DriverMotion = DriverTest;

TEST_F(DriverMotion, AJumpRisesEightStepsByOnePointOneFiveThenFalls) {
    pim.canjump = true;
    Press(Key::Space);
    pim.Update();
    ASSERT_FALSE(pim.canjump);

    // The speed drops by 1.5 a step. The eight values add up to 46, and 46 * 0.025 = 1.15, the
    // height in the test's name. Another 1.5 off the last 0.5 would give -1, yet the ninth step
    // holds the height and the fall starts with the tenth.
    const float expected[] = {11, 9.5f, 8, 6.5f, 5, 3.5f, 2, 0.5f};
    float start = Y();
    for (float speed : expected) {
        float before = Y();
        pim.FixedUpdate();
        EXPECT_NEAR(Y() - before, speed * 0.025f, 1e-5f);
    }
    EXPECT_NEAR(Y() - start, 1.15f, 1e-4f);
    float top = Y();
    pim.FixedUpdate();
    EXPECT_FLOAT_EQ(Y(), top) << "the ninth step neither rises nor falls";
    pim.FixedUpdate();
    EXPECT_LT(Y(), top);
}

TEST_F(DriverMotion, FallingSpeedIsCappedAtTen) {
    for (int i = 0; i < 60; ++i) pim.FixedUpdate();
    EXPECT_FLOAT_EQ(pim.nextMove.y, -driver_motion::kMaxFallSpeed);
    float before = Y();
    pim.FixedUpdate();
    // At the cap of 10 a step covers 10 * 0.025 = 0.25.
    EXPECT_NEAR(before - Y(), 0.25f, 1e-5f);
}

TEST_F(DriverMotion, WalkingOffALedgeLeavesOneJumpInTheAir) {
    pim.canjump = true;  // stood on ground, then walked off: nothing clears it
    for (int i = 0; i < 10; ++i) pim.FixedUpdate();
    ASSERT_LT(pim.nextMove.y, 0);
    Press(Key::Space);
    pim.Update();
    EXPECT_FLOAT_EQ(pim.nextMove.y, driver_motion::kJumpSpeed);
    // This step takes the speed below kJumpSpeed; without it the check below could not tell a
    // refused second jump from the first one.
    pim.FixedUpdate();
    Press(Key::Space);
    pim.Update();
    EXPECT_LT(pim.nextMove.y, driver_motion::kJumpSpeed) << "no second jump before touching ground";
}

TEST_F(DriverMotion, AGroundContactStopsTheFallAndAllowsAJump) {
    GameObject& ground = GameObject::Create("Floor");
    auto& floor = ground.AddComponent<BoxCollider>();
    pim.nextMove.y = -3;
    // Called directly with a solid collider, as the feet would report it; the fall speed of -3
    // must be wiped, or he would go on sinking.
    pim.OnTriggerStay(floor);
    EXPECT_TRUE(pim.canjump);
    EXPECT_FLOAT_EQ(pim.nextMove.y, 0);

    floor.isTrigger = true;  // another trigger zone is not ground
    pim.canjump = false;
    pim.OnTriggerStay(floor);
    EXPECT_FALSE(pim.canjump);
}

// One key press with the rope and stop flags set beforehand; both stop flags and both rope flags
// are named by side, since each matters for one direction.
struct WalkCase {
    const char* name;
    Key key;
    bool backDrag, frontDrag, leftStop, rightStop;
    float speed;
    float facing;  // body scale x afterwards
};

class Walking : public DriverTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, SetsTheSpeedAndFacing) {
    const WalkCase& c = GetParam();
    pim.isBackDragCar = c.backDrag;
    pim.isFrontDragCar = c.frontDrag;
    pim.leftMoveStop = c.leftStop;
    pim.rightMoveStop = c.rightStop;
    Press(c.key);
    pim.Update();
    EXPECT_FLOAT_EQ(pim.nextMove.x, c.speed);
    EXPECT_FLOAT_EQ(pimObject.Find("Body")->transform().localScale().x, c.facing);
    EXPECT_EQ(pim.setAnimList[PlayerAnimMode::Walk], c.speed != 0);
}

// Walking runs at 2.5 and pulling a rope at 0.5, a fifth of it. A blocked direction gives speed 0
// and does not even turn the body: LeftBlockedFarFromTheVehicle still faces 1.
INSTANTIATE_TEST_SUITE_P(
    Driver, Walking,
    ::testing::Values(WalkCase{"Left", Key::A, false, false, false, false, -2.5f, -1},
                      WalkCase{"Right", Key::D, false, false, false, false, 2.5f, 1},
                      WalkCase{"LeftPullingByTheBackRope", Key::A, true, false, false, false, -0.5f, -1},
                      WalkCase{"RightPullingByTheFrontRope", Key::D, false, true, false, false, 0.5f, 1},
                      WalkCase{"LeftBlockedFarFromTheVehicle", Key::A, false, false, true, false, 0, 1},
                      WalkCase{"RightBlocked", Key::D, false, false, false, true, 0, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DriverMotion, GameOverFreezesWalkingUntilRevive) {
    EventSystemManager::Main().Send("GameOver");
    Press(Key::D);
    pim.Update();
    EXPECT_FLOAT_EQ(pim.nextMove.x, 0);
    EventSystemManager::Main().Send("Revive");
    // D is still held from before, so walking resumes without a new press.
    pim.Update();
    EXPECT_FLOAT_EQ(pim.nextMove.x, 2.5f);
}

TEST_F(DriverMotion, TheTouchHudDrivesTheDriverOnATouchDevice) {
    engine.input.SetDeviceKind(DeviceKind::Touch);
    auto& hud = engine.System<TouchDriverInput>();
    hud.left = true;
    pim.canjump = true;
    hud.jump = true;
    Press(Key::D);  // the keyboard is not read on a touch device
    pim.Update();
    EXPECT_FLOAT_EQ(pim.nextMove.x, -2.5f);
    EXPECT_FLOAT_EQ(pim.nextMove.y, driver_motion::kJumpSpeed);
    // The end of a whole frame is needed here: Update alone reads the jump button, while the frame
    // resets it and leaves the held direction.
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(hud.jump) << "a button press lasts one frame";
    EXPECT_TRUE(hud.left);
}

}  // namespace
}  // namespace rumbler::test
