/*
 * Checks where the camera wants to be and how it gets there, with the driver outside, aboard, and
 * with the follow switched off. Each test sets the driver, vehicle or zoom state, calls the
 * camera's FixedUpdate directly through CameraSteps, then compares the target in nextPos and
 * nextSize with the actual transform and lens. As only the camera is stepped, the vehicle stays
 * put and the expected values can be worked out from its position.
 */
#include <gtest/gtest.h>

#include "level/camera/camera_fixture.h"
#include "platform/physics/rigidbody.h"

namespace rumbler::test {
namespace {

using CameraFollow = CameraTest;

struct FramingCase {
    const char* name;
    Vec2 driverOffset;  // from the vehicle
    float size;
    bool stopped;
};

// The expected sizes fit 0.35 times the distance plus any height above the vehicle, held between 8
// and 20: 40 away gives 14, 57.2 gives 20.02 and so 20, and 20 above gives 7 + 20 = 27, also 20.
TEST_F(CameraFollow, FramesVehicleAndDriverAndStopsBothAtTheLargestSize) {
    const FramingCase cases[] = {
        {"level, 20 away: below the smallest size", {20, 0}, 8, false},
        {"level, 40 away", {40, 0}, 14, false},
        {"level, 57.0 away: just short", {57.0f, 0}, 19.95f, false},
        {"level, 57.2 to the right", {57.2f, 0}, 20, true},
        {"level, 57.2 to the left", {-57.2f, 0}, 20, true},
        {"4 above and 5 away", {3, 4}, 8, false},
        {"20 above: 27 is past the largest", {0, 20}, 20, true},
        {"30 below: height counts only above", {0, -30}, 10.5f, false},
    };
    for (const auto& c : cases) {
        // A stopped case leaves the sail closed, so it is reopened here; otherwise the next case
        // would look stopped too.
        v.sailDevice.SetSailOpen();
        PlaceDriverOutside(c.driverOffset);
        CameraSteps(1);
        const Vec3 car = VehiclePos();
        EXPECT_NEAR(cam.nextSize, c.size, 1e-4) << c.name;
        EXPECT_NEAR(cam.nextPos.x, car.x + c.driverOffset.x / 2, 1e-4) << c.name;
        // Raising the centre by as much as the size grows keeps the lower edge still: at size 14
        // the centre is 6 up and the edge remains 8 below the vehicle.
        EXPECT_NEAR(cam.nextPos.y, car.y + (c.size - 8), 1e-4) << c.name << ": the view grows upwards";
        EXPECT_FLOAT_EQ(cam.nextPos.z, -10) << c.name;
        EXPECT_EQ(!v.sailDevice.isOpen, c.stopped) << c.name << ": the vehicle is stopped";
        EXPECT_EQ(pim.leftMoveStop || pim.rightMoveStop, c.stopped) << c.name;
        if (c.stopped) {
            // Straight above, the x offset is 0 and counts as the right side.
            EXPECT_EQ(pim.leftMoveStop, c.driverOffset.x < 0) << c.name << ": only away from the vehicle";
        }
    }
}

TEST_F(CameraFollow, AboardFollowsTheVehicleAtTheSmallestSizePlusTheZoomStep) {
    // This step outside sets the right walking stop, which the last check needs to find untouched
    // after boarding.
    PlaceDriverOutside({57.2f, 0});
    CameraSteps(1);
    pim.inCar = true;
    cam.changeSize = 2;
    const Vec3 start = cam.transform().position();
    CameraSteps(1);
    const Vec3 car = VehiclePos();
    EXPECT_FLOAT_EQ(cam.nextSize, 8);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 10);
    EXPECT_NEAR(cam.nextPos.x, car.x, 1e-3) << "a vehicle at rest: no look-ahead";
    EXPECT_FLOAT_EQ(cam.nextPos.y, car.y + 2);
    // nextPos is only the target; the transform covers a tenth of the remaining gap, so the start
    // must be read before the step.
    const Vec3 expected = start + (cam.nextPos - start) * 0.1f;
    const Vec3 now = cam.transform().position();
    EXPECT_NEAR(now.x, expected.x, 1e-4) << "a tenth of the way per step";
    EXPECT_NEAR(now.y, expected.y, 1e-4);
    EXPECT_FLOAT_EQ(now.z, -10);
    EXPECT_TRUE(pim.rightMoveStop) << "aboard the walking stop is left as it was";
}

TEST_F(CameraFollow, TheLensSizeMovesAtMostOneTenthPerStepAndLandsExactly) {
    pim.inCar = true;
    cam.changeSize = 0;
    lens.orthographicSize = 5;
    CameraSteps(1);
    EXPECT_NEAR(lens.orthographicSize, 5.1f, 1e-5);
    // With the first step this makes 29, so 5 + 2.9 = 7.9; three more would reach 8.2 if the lens
    // did not stop at its target.
    CameraSteps(28);
    EXPECT_NEAR(lens.orthographicSize, 7.9f, 1e-4);
    CameraSteps(3);
    EXPECT_FLOAT_EQ(lens.orthographicSize, 8);
    cam.changeSize = -4;
    // The target is now 8 - 4 = 4, so after ten steps the lens is still on its way.
    CameraSteps(10);
    EXPECT_NEAR(lens.orthographicSize, 7, 1e-4) << "shrinking at the same pace";
}

TEST_F(CameraFollow, AttachedOrParkedTheFollowIsOff) {
    cam.SetInCar();
    EXPECT_EQ(cam.gameObject().parent(), &v.drivingBody);
    const Vec3 local = cam.transform().localPosition();
    CameraSteps(5);
    EXPECT_EQ(cam.transform().localPosition(), local);

    cam.OutTheCar();
    EXPECT_EQ(cam.gameObject().parent(), nullptr);
    EXPECT_FALSE(cam.isSetInCar);

    cam.SetEndPos({100, 7, -10});
    CameraSteps(5);
    EXPECT_EQ(cam.transform().position(), (Vec3{100, 7, -10}));
}

}  // namespace
}  // namespace rumbler::test

namespace rumbler::test {
namespace {

// On board, the view leads the vehicle in the way it drives, in proportion to its speed, up to
// ten units, and a fast vehicle's view is three units wider until it slows right down: the road
// ahead shows before the vehicle is there.
TEST_F(CameraFollow, AboardTheViewLeadsAndWidensForTheDrivingVehicle) {
    pim.inCar = true;
    struct Case {
        float speed;  // units per second along x, in this order
        float lead;   // units
        float size;   // framing size before the zoom step
    };
    // The order is part of the test: speed 5 gives size 8 on the way up but 11 after speed 8,
    // because the widening holds until the vehicle slows further. The lead is 0.9 times the speed,
    // so 20 would give 18 and is capped at 10.
    for (const Case c : {Case{0, 0, 8}, Case{5, 4.5f, 8}, Case{8, 7.2f, 11}, Case{5, 4.5f, 11}, Case{2, 1.8f, 8},
                         Case{-8, -7.2f, 11}, Case{20, 10, 11}}) {
        v.drive.mainRig->SetVelocity({c.speed, 0});
        CameraSteps(1);
        EXPECT_NEAR(cam.nextPos.x - VehiclePos().x, c.lead, 0.25f) << c.speed;
        EXPECT_NEAR(cam.nextSize, c.size, 0.05f) << c.speed;
        EXPECT_NEAR(cam.nextPos.y - VehiclePos().y, c.size - 8, 0.05f) << c.speed << ": the view's lower edge stays";
    }
}

}  // namespace
}  // namespace rumbler::test
