/*
 * Covers the health and fire of a damageable device: wear from use, the game-over event, the
 * displays, the calls for help and the growth of a fire. Health runs from 0 to 1500 and fire from
 * 0 to 100, and the displays follow both values. Tests change a value through the device's methods
 * or set it directly, advance frames where time matters, and read back the state or count the
 * events sent.
 */
#include "vehicle/hazard/disaster_device.h"

#include <gtest/gtest.h>

#include "hazard_fixture.h"
#include "platform/audio/audio_source.h"

namespace rumbler::test {
namespace {

struct WearCase {
    const char* name;
    float before, after;
};

class DisasterWear : public ::testing::TestWithParam<WearCase> {};

TEST_P(DisasterWear, OneUseCostsHealthRunLossOnlyOnceTheDeviceIsDamaged) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    device.health = GetParam().before;
    device.SetDeviceUsing();
    EXPECT_FLOAT_EQ(device.health, GetParam().after);
}

// MakeDevice sets a loss of 4 per use: 1499 becomes 1495, and 3 stops at 0 instead of reaching -1.
// At exactly 1500 a use costs nothing.
INSTANTIATE_TEST_SUITE_P(Uses, DisasterWear,
                         ::testing::Values(WearCase{"FullHealthDoesNotWear", 1500, 1500},
                                           WearCase{"DamagedWears", 1499, 1495}, WearCase{"StopsAtZero", 3, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DisasterDevice, WearDownToZeroEndsTheLevelAndHealthStaysInItsRange) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    // With 4 lost per use, health goes 10, 6, 2, 0, so the third use is the one that ends the
    // level.
    device.health = 10;
    SentEvents sent;
    device.SetDeviceUsing();
    device.SetDeviceUsing();
    EXPECT_EQ(sent.Count("GameOver"), 0);
    device.SetDeviceUsing();
    EXPECT_EQ(sent.Count("GameOver"), 1);
    EXPECT_FALSE(device.GetDeviceState());
    // The largest float shows that the sum is capped at full health however much is added.
    device.SetHealthAdd(std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(device.health, 1500);
}

TEST(DisasterDevice, DisplaysShowHealthAndTheWarningBarGoesHalfASecondAfterTheLastLoss) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    // Half of 1500 is lost, so the fill shows 0.5 of its height.
    device.SetHealthAdd(-750);
    EXPECT_FLOAT_EQ(device.healthFillShow->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(device.healthDisaster_1->transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(device.healthDisaster_2->transform().localScale().z, 1.5f);
    EXPECT_TRUE(device.warningFill->activeSelf());
    rig.Frames(24);  // 0.4 s
    // Even a loss of one point restarts the half second. The next check comes 48 frames after the
    // first loss but only 24 after this one, so the bar is still up; 7 more frames make 31, just
    // over half a second.
    device.SetHealthAdd(-1);
    rig.Frames(24);
    EXPECT_TRUE(device.warningFill->activeSelf());
    rig.Frames(7);
    EXPECT_FALSE(device.warningFill->activeSelf());
}

struct HelpCase {
    const char* name;
    int level;
    float health;
    bool sent;
};

class DisasterRepairHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(DisasterRepairHelp, OpensBelowFourFifthsOfHealthFromLevelThreeOn) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    GameManager::Main().selectLevel = GetParam().level;
    device.health = GetParam().health;
    SentEvents sent;
    device.SetHealthShow();
    device.SetHealthShow();
    // Two refreshes give two events: the call for help is repeated on each refresh and not
    // remembered as already sent.
    EXPECT_EQ(sent.Count("开启维修装置教程"), GetParam().sent ? 2 : 0);
}

// Four fifths of 1500 is 1200, and the limit itself does not count as below. Level 2 stays silent
// even at 100 health.
INSTANTIATE_TEST_SUITE_P(Refreshes, DisasterRepairHelp,
                         ::testing::Values(HelpCase{"Level3Below1200", 3, 1199, true},
                                           HelpCase{"Level3At1200", 3, 1200, false},
                                           HelpCase{"Level2Below1200", 2, 100, false},
                                           HelpCase{"Level9Below1200", 9, 100, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DisasterDevice, AFireGrowsToFullInTenSecondsAndCallsForHelpPastEighty) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    device.healthFireLoss = 1;
    float firstHelpAt = -1;
    EventSystemManager::Main().AddEvent(&device.gameObject(), "开启灭火装置教程", [&] {
        // Keeps just the first value, because the event can arrive again as the fire grows on.
        if (firstHelpAt < 0) firstHelpAt = device.fireBehavior;
    });
    device.SetOnFire();
    rig.Frames(300);  // 5 s
    EXPECT_NEAR(device.fireBehavior, 50, 1);
    EXPECT_NEAR(device.fireDisaster->transform().localScale().x, 2 * device.fireBehavior / 100, 1e-4);
    EXPECT_NEAR(device.fireAudio->volume, device.fireBehavior / 100, 1e-4);
    EXPECT_LT(device.health, 1500 - 200);  // 1 per physics step while burning
    // The extra frame takes the total just past 10 s, so the last unit of growth has landed.
    rig.Frames(301);
    EXPECT_FLOAT_EQ(device.fireBehavior, 100);
    // The fire grows in whole units and 80 itself does not call, so the first call comes at 81.
    EXPECT_NEAR(firstHelpAt, 81, 1e-3);
}

TEST(DisasterDevice, WithoutTheExtinguisherInstalledNothingCatchesFire) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    rig.car->noFire = true;
    device.SetOnFire();
    rig.Frames(60);
    EXPECT_FLOAT_EQ(device.fireBehavior, 0);
}

TEST(DisasterDevice, ANewFireReplacesTheGrowingOneSoCloseFireStopsAllGrowth) {
    HazardRig rig;
    DisasterDevice& device = rig.MakeDevice();
    device.SetOnFire();
    rig.Frames(60);
    // Lighting a burning device must end the earlier growth. If both kept running, CloseFire could
    // stop one while the other raised the fire again during the 120 frames below.
    device.SetOnFire();
    rig.Frames(60);
    device.CloseFire();
    rig.Frames(120);
    EXPECT_FLOAT_EQ(device.fireBehavior, 0);
}

}  // namespace
}  // namespace rumbler::test
