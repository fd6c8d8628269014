/*
 * Steps the camera's zoom up and down and checks the step it ends on and how many shell open and
 * close events were sent on the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/event_system_manager.h"
#include "level/camera/camera_fixture.h"

namespace rumbler::test {
namespace {

using CameraZoom = CameraTest;

TEST_F(CameraZoom, AboardZoomingOutOpensTheShellFromStepThreeAndZoomingInClosesItBelow) {
    pim.inCar = true;
    EventCounter sent{"SetShellOpen", "SetShellClose"};
    std::vector<int> opens, closes;
    for (int i = 0; i < 5; ++i) {
        cam.SizeUp();
        // The counter is a running total, so steps 1 and 2 add nothing and steps 3, 4 and 5 add
        // one send each.
        opens.push_back(sent["SetShellOpen"]);
    }
    EXPECT_EQ(opens, (std::vector<int>{0, 0, 1, 2, 3}));
    EXPECT_FALSE(pim.mainBody->activeSelf()) << "the driver's body hides under the open shell";
    for (int i = 0; i < 5; ++i) {
        cam.SizeDown();
        closes.push_back(sent["SetShellClose"]);
    }
    EXPECT_EQ(cam.changeSize, 0);
    EXPECT_EQ(closes, (std::vector<int>{0, 0, 1, 2, 3})) << "at 4, 3, then 2, 1, 0";
}

TEST_F(CameraZoom, OutsideTheStepsSendNothing) {
    pim.inCar = false;
    EventCounter sent{"SetShellOpen", "SetShellClose"};
    for (int i = 0; i < 5; ++i) cam.SizeUp();
    for (int i = 0; i < 5; ++i) cam.SizeDown();
    EXPECT_EQ(sent["SetShellOpen"] + sent["SetShellClose"], 0);
}

TEST_F(CameraZoom, TheStepStaysWithinMinusFourAndTheMaximumAndResetsOnTheLadderEvent) {
    for (int i = 0; i < 15; ++i) cam.SizeUp();
    EXPECT_EQ(cam.changeSize, 10);
    // Twenty steps down from 10 would end at -10 without the lower limit, so the run has to meet
    // it to stop at -4.
    for (int i = 0; i < 20; ++i) cam.SizeDown();
    EXPECT_EQ(cam.changeSize, -4);
    EventSystemManager::Main().Send("ResetCameraSize");
    EXPECT_EQ(cam.changeSize, 0);
}

}  // namespace
}  // namespace rumbler::test
