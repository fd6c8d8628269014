/*
 * Checks how the drive turns power, sail, wind and bursts into wheel motor speed, and how it
 * pushes the body, brakes the wheels and shifts their depth with the shell. Tests on
 * VehicleFixture act mostly through the car and read the result from the joints and wheel bodies
 * after physics steps. FreeBody uses a lone DriveController on a body without gravity, so that a
 * force can be read straight from the velocity. The expected numbers rest on a physics step of
 * 0.02 s and headless frames of 1/60 s.
 */
#include "vehicle/propulsion/drive_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"
#include "vehicle/car/vehicle_fixture.h"

namespace rumbler::test {
namespace {

// A setup applied to a fresh vehicle and the motor state expected on all four joints. The speed
// doubles as the expected torque and is not compared when motorOn is false.
struct MotorCase {
    const char* name;
    std::function<void(VehicleFixture&)> set;
    bool motorOn;
    float speed;
};

TEST(DriveControllerMotor, CombinesDriveSailWindAndSuspension) {
    // Full power gives 1000 and an open sail in the wind adds another 1000, hence 2000 together. A
    // sail without wind, or suspension while driving, keeps the motor on at speed 0, which is not
    // the same as the idle case where it is off.
    const MotorCase cases[] = {
        {"idle", [](VehicleFixture&) {}, false, 0},
        {"drive", [](VehicleFixture& v) { v.car.SetPowerNumber(100); }, true, 1000},
        {"drive, sail, wind",
         [](VehicleFixture& v) {
             v.car.SetPowerNumber(100);
             v.sailDevice.SetSailOpen();
             v.car.ChangeWind(true);
         },
         true, 2000},
        {"sail in wind",
         [](VehicleFixture& v) {
             v.sailDevice.SetSailOpen();
             v.car.ChangeWind(true);
         },
         true, 1000},
        {"sail without wind", [](VehicleFixture& v) { v.sailDevice.SetSailOpen(); }, true, 0},
        {"suspended while driving",
         [](VehicleFixture& v) {
             v.car.SetPowerNumber(100);
             v.drive.stopMoveAll = true;
         },
         true, 0},
    };
    for (const auto& c : cases) {
        VehicleFixture v;
        c.set(v);
        // The setup only changes the inputs; the joints are read after a physics step has passed
        // them on.
        v.FixedSteps(1);
        for (auto* joint : {v.drive.wheel1.get(), v.drive.wheel2.get(), v.drive.wheel3.get(), v.drive.wheel4.get()}) {
            ASSERT_NE(joint, nullptr) << c.name;
            EXPECT_EQ(joint->useMotor, c.motorOn) << c.name;
            if (!c.motorOn) continue;
            EXPECT_FLOAT_EQ(joint->motorSpeed, c.speed) << c.name;
            EXPECT_FLOAT_EQ(joint->maxMotorTorque, c.speed) << c.name << ": torque follows the speed";
        }
    }
}

TEST(DriveControllerMotor, BurstBonusFallsByFivePerMotorStepAndWaitsWhileTheMotorIsOff) {
    VehicleFixture v;
    v.car.pressureNumber = 1000;
    v.car.ReleasePressure();
    EXPECT_FLOAT_EQ(v.drive.speedUp, 1000);
    EXPECT_EQ(v.car.pressureNumber, 0);
    // Ten steps would cost 50 if the bonus also fell with the motor off.
    v.FixedSteps(10);
    EXPECT_FLOAT_EQ(v.drive.speedUp, 1000) << "the motor is off";

    v.car.SetPowerNumber(100);
    v.FixedSteps(1);
    // The bonus is applied before it is lowered: the first motor step runs at 1000 + 1000 and only
    // then leaves 995. After 100 motor steps the speed is therefore 2000 - 495 = 1505, while the
    // bonus already stands at 500.
    EXPECT_FLOAT_EQ(v.drive.wheel1->motorSpeed, 2000);
    v.FixedSteps(99);
    EXPECT_FLOAT_EQ(v.drive.wheel1->motorSpeed, 2000 - 99 * 5);
    EXPECT_FLOAT_EQ(v.drive.speedUp, 500);
    // The remaining 500 is used up after 100 steps, so the other 50 show that the bonus stops at
    // zero instead of turning into a drag.
    v.FixedSteps(150);
    EXPECT_FLOAT_EQ(v.drive.speedUp, 0);
    EXPECT_FLOAT_EQ(v.drive.wheel1->motorSpeed, 1000);
}

// A free body without gravity: each push and pull shows as a step in its velocity.
class FreeBody : public ::testing::Test {
  protected:
    // Declared first so that it exists before the body and its components are created by the
    // initialisers below.
    Engine engine;
    GameObject& body = GameObject::Create("行驶汽车");
    Rigidbody& rig = body.AddComponent<Rigidbody>();
    DriveController* drive = nullptr;

    void SetUp() override {
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
        rig.mass = 1000;
        rig.gravityScale = 0;
        drive = &body.AddComponent<DriveController>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
};

TEST_F(FreeBody, FullBurstPushesTwentyTimesOneTenthOfASecondApart) {
    drive->SpeedUp(100);
    Frames(3);  // 0.05 s: before the first push
    EXPECT_FLOAT_EQ(rig.velocity().x, 0);
    Frames(60);  // 1.05 s
    // 25000 N for one 0.02 s step on 1000 kg: 0.5 units per second per push.
    EXPECT_NEAR(rig.velocity().x, 10 * 0.5f, 1e-3);
    // This reaches 3.05 s, well past the twentieth push at about 2 s, so a final speed of 10 also
    // proves that no further push follows.
    Frames(120);
    EXPECT_NEAR(rig.velocity().x, 20 * 0.5f, 1e-3);
}

// A burst of 4 adds 40 to the bonus, ten for each unit, and no push. Under suspension even a full
// burst is dropped; the 2.5 s run is longer than its pushes would take, so none can still be
// waiting.
TEST_F(FreeBody, SmallBurstsRaiseOnlyTheBonusAndSuspensionIgnoresThem) {
    drive->SpeedUp(4);
    EXPECT_FLOAT_EQ(drive->speedUp, 40);
    drive->stopMoveAll = true;
    drive->SpeedUp(100);
    EXPECT_FLOAT_EQ(drive->speedUp, 40);
    Frames(150);
    EXPECT_FLOAT_EQ(rig.velocity().x, 0);
}

TEST_F(FreeBody, TractionPullsAlongTheBodyOnlyWhileTheMotorIsStopped) {
    const struct {
        const char* name;
        float rotation;
        bool front, moving, suspended;
        Vec2 velocity;
    } cases[] = {
        {"front", 0, true, false, false, {0.01f, 0}},
        {"back", 0, false, false, false, {-0.01f, 0}},
        {"front, body turned up", 90, true, false, false, {0, 0.01f}},
        {"while driving", 0, true, true, false, {0, 0}},
        {"suspended", 0, true, false, true, {0, 0}},
    };
    for (const auto& c : cases) {
        // The body and its drive are shared by all rows, so velocity, rotation, suspension and
        // motion are set anew each time.
        rig.SetVelocity({0, 0});
        body.transform().SetRotation(c.rotation);
        drive->stopMoveAll = c.suspended;
        if (c.moving)
            drive->MoveOn();
        else
            drive->Stop();
        if (c.front)
            drive->DragCarFront();
        else
            drive->DragCarBack();
        // Two frames last 0.033 s, so at least one physics step falls within them.
        Frames(2);
        EXPECT_NEAR(rig.velocity().x, c.velocity.x, 1e-5) << c.name;
        EXPECT_NEAR(rig.velocity().y, c.velocity.y, 1e-5) << c.name;
    }
}

// Braking works through the wheels' angular drag, 10000 while held and 10 when rolling. Setting
// the sail is what releases the brake here.
TEST(DriveControllerBrake, HoldsTheWheelsAndReleasesThemToTheRollingDrag) {
    VehicleFixture v;
    v.car.Brake();
    for (auto* rig : {v.drive.wheel1Rig.get(), v.drive.wheel4Rig.get()}) EXPECT_FLOAT_EQ(rig->angularDrag, 10000);
    v.car.SetSail(true);
    EXPECT_FALSE(v.drive.isBreak);
    for (auto* rig : {v.drive.wheel1Rig.get(), v.drive.wheel4Rig.get()}) EXPECT_FLOAT_EQ(rig->angularDrag, 10);
}

// The driver's place matters only when the shell opens: -120 with him inside, -20 without. Closing
// puts the wheels at 20 in both cases.
TEST(DriveControllerShell, PutsTheWheelsInFrontOfTheShownShellAndBehindTheSeeThroughOne) {
    const struct {
        bool driverInside;
        float openZ;
    } cases[] = {{true, -120}, {false, -20}};
    for (const auto& c : cases) {
        VehicleFixture v;
        GameManager::Main().playerInTheCar = c.driverInside;
        GameObject& wheels = *v.drive.wheels.get();
        EventSystemManager::Main().Send("SetShellOpen");
        EXPECT_FLOAT_EQ(wheels.transform().localPosition().z, c.openZ);
        EventSystemManager::Main().Send("SetShellClose");
        EXPECT_FLOAT_EQ(wheels.transform().localPosition().z, 20);
    }
}

// The rig's tuning: a gentle start, a steady cruise and a stop within a couple of seconds braked.
TEST(DriveControllerFeel, StartsGentlyCruisesAndStopsUnderTheBrake) {
    VehicleFixture v;
    v.Seconds(0.5);  // settle on the ground
    v.car.SetPowerNumber(100);
    v.Seconds(0.5);
    // Read half a second after power is applied; the cruise speed below is read at 3.5 s.
    const float early = v.drive.mainRig->velocity().x;
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 5) << "no jump start";
    v.Seconds(3);
    const float cruise = v.drive.mainRig->velocity().x;
    EXPECT_GT(cruise, 8);
    EXPECT_LT(cruise, 11);
    v.car.Brake();
    // The brake acts on the wheels' drag, so the power is taken off as well to keep the motor from
    // working against it.
    v.car.SetPowerNumber(0);
    v.Seconds(2.5);
    EXPECT_LT(std::abs(v.drive.mainRig->velocity().x), 0.5f) << "down from full speed to a crawl";
}

}  // namespace
}  // namespace rumbler::test
