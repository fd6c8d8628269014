/*
 * Checks the fuel, pressure, damage and event rules of CarController on a vehicle built in code.
 * Each test makes its own VehicleFixture, whose constructor already runs one frame, so parts are
 * found and starting values set before the test changes them. A test then sets a field or calls a
 * method, advances the engine, and reads device health and the counts in `sent`. Listen must come
 * before the action, because it counts only later sends. Fuel and pressure move per physics step
 * and are advanced with FixedSteps; fires and timed strikes use Seconds.
 */
#include "vehicle/car/car_controller.h"

#include <gtest/gtest.h>

#include "core/state/game_manager.h"
#include "vehicle/car/vehicle_fixture.h"

namespace rumbler::test {
namespace {

TEST(CarControllerFuel, StartsWithTheLevelsShareOfTheTank) {
    // A full tank is 1750, so 875 on level 10 is half. Tests that name no level get level 5 and
    // rely on its full tank.
    const struct { int level, fuel; } cases[] = {{10, 875}, {1, 0}, {4, 0}, {6, 0}, {5, 1750}, {7, 1750}};
    for (const auto& c : cases) {
        VehicleFixture v(c.level);
        EXPECT_EQ(v.car.fuelNumber, c.fuel) << "level " << c.level;
    }
}

TEST(CarControllerFuel, RunningDryAnnouncesOnceAndTheDialogueOnlyFromLevelFour) {
    // Levels 3 and 4 sit on either side of the dialogue's limit. The first of the five steps burns
    // the last unit; the other four must neither take the tank below 0 nor announce again.
    for (const int level : {3, 4}) {
        VehicleFixture v(level);
        v.Listen({"燃料耗尽", "展示对话_燃料不足"});
        v.car.fuelNumber = 1;
        v.car.SetPowerNumber(100);
        v.FixedSteps(5);
        EXPECT_EQ(v.car.fuelNumber, 0) << "an empty tank stops driving even while the lever stays pushed";
        EXPECT_EQ(v.sent["燃料耗尽"], 1) << "level " << level;
        EXPECT_EQ(v.sent["展示对话_燃料不足"], level >= 4 ? 1 : 0) << "level " << level;
    }
}

// Level 1 starts empty, so 45 percent of 1750 is 787.5, cut to 787. Adding 100 percent more would
// make 2537 and is held at 1750. The event goes out for both calls, the capped one included.
TEST(CarControllerFuel, AddingFuelFillsByPercentAndNeverBeyondTheTank) {
    VehicleFixture v(1);
    v.Listen({"添加燃料"});
    v.car.AddFuel(45);
    EXPECT_EQ(v.car.fuelNumber, 787);
    v.car.AddFuel(100);
    EXPECT_EQ(v.car.fuelNumber, 1750);
    EXPECT_EQ(v.sent["添加燃料"], 2);
}

TEST(CarControllerPressure, HelpsFromSixtyPercentAndWearsThePowerDeviceAtTheCeiling) {
    const struct {
        int before, after, helps;
        float powerHealth;
    } cases[] = {{597, 599, 0, 1500}, {598, 600, 1, 1500}, {999, 1000, 2, 1498}};
    // Pressure rises by 1 a step up to 1000, and 600 is the sixty percent mark. From 598 only the
    // second step reaches it, giving one send; from 999 both steps are above it, giving two, while
    // the power device loses 2 health in total.
    for (const auto& c : cases) {
        VehicleFixture v;
        v.Listen({"开启压力装置教程"});
        v.car.pressureNumber = c.before;
        v.car.SetPowerNumber(100);
        v.FixedSteps(2);
        EXPECT_EQ(v.car.pressureNumber, c.after) << c.before;
        EXPECT_EQ(v.sent["开启压力装置教程"], c.helps) << c.before;
        EXPECT_FLOAT_EQ(v.power.health, c.powerHealth) << c.before;
    }
}

TEST(CarControllerDriving, BurnsAndBuildsOnlyWhileTheLeverIsPushedAndNotBraked) {
    VehicleFixture v;
    v.Listen({"动力装置启动"});
    v.FixedSteps(3);
    EXPECT_EQ(v.car.fuelNumber, 1750);
    v.car.SetPowerNumber(30);
    v.FixedSteps(10);
    EXPECT_EQ(v.car.fuelNumber, 1740);
    EXPECT_EQ(v.car.pressureNumber, 10);
    EXPECT_TRUE(v.drive.isMoveOn);
    EXPECT_EQ(v.sent["动力装置启动"], 1);

    v.car.Brake();
    v.FixedSteps(10);
    EXPECT_EQ(v.car.fuelNumber, 1740) << "nothing is consumed while braking";
    EXPECT_TRUE(v.drive.isBreak);
    v.car.SetPowerNumber(0);
    // Pulling the lever to 0 clears the controller's own brake flag, but not the one on the drive,
    // which is checked below.
    EXPECT_FALSE(v.car.isInBrake);
    v.FixedSteps(1);
    EXPECT_FALSE(v.drive.isMoveOn);
    EXPECT_TRUE(v.drive.isBreak) << "the wheels stay braked until something releases them";
}

TEST(CarControllerHits, TakeOneHundredHealthPerUnitAndBurnAboveFour) {
    const struct {
        float speed, health;
        bool fire;
        int dialogues;
    } cases[] = {{4, 1100, false, 1}, {4.5f, 1050, true, 1}, {0, 1500, false, 0}};
    // At 100 health per unit, speed 4 leaves 1500 - 400 = 1100 without fire, as the limit itself
    // does not burn; 4.5 leaves 1050 and burns. Speed 0 still closes the sail but sends no
    // dialogue.
    for (const auto& c : cases) {
        VehicleFixture v;
        v.Listen({"展示对话_受到撞击"});
        v.sailDevice.SetSailOpen();
        v.car.CarBeHit(c.speed);
        EXPECT_FLOAT_EQ(v.power.health, c.health) << c.speed;
        EXPECT_FALSE(v.sailDevice.isOpen) << "every contact stops the vehicle, " << c.speed;
        EXPECT_EQ(v.sent["展示对话_受到撞击"], c.dialogues) << c.speed;
        v.Seconds(0.3);
        EXPECT_EQ(v.power.fireBehavior > 0, c.fire) << c.speed;
    }
}

TEST(CarControllerHits, AreIgnoredEntirelyWhileTheVehicleIsProtected) {
    VehicleFixture v;
    v.Listen({"展示对话_受到撞击"});
    // Unprotected, these two hits would cost the power device 900 and the sail 500, and would
    // close the sail.
    v.car.protectCar = true;
    v.sailDevice.SetSailOpen();
    v.car.CarBeHit(9);
    v.car.SailBeHit();
    EXPECT_TRUE(v.sailDevice.isOpen);
    EXPECT_FLOAT_EQ(v.power.health, 1500);
    EXPECT_FLOAT_EQ(v.sail.health, 1500);
    EXPECT_EQ(v.sent["展示对话_受到撞击"], 0);
}

TEST(CarControllerHits, OfTheSailCloseItSetItOnFireAndTakeFiveHundred) {
    VehicleFixture v;
    v.sailDevice.SetSailOpen();
    v.car.SailBeHit();
    EXPECT_FALSE(v.sailDevice.isOpen);
    EXPECT_FLOAT_EQ(v.sail.health, 1000);
    v.Seconds(0.3);
    EXPECT_GT(v.sail.fireBehavior, 0);
}

TEST(CarControllerLightning, StrikesOnlyActiveDevices) {
    VehicleFixture v;
    // The fixed seed makes the choice of targets repeatable, so that both active devices are
    // struck at least once in eight tries.
    v.engine.random.Seed(7);
    v.sail.gameObject().SetActive(false);
    v.gather.gameObject().SetActive(false);
    for (int i = 0; i < 8; ++i) EventSystemManager::Main().Send("Lightning");
    EXPECT_FLOAT_EQ(v.sail.health, 1500);
    EXPECT_FLOAT_EQ(v.gather.health, 1500);
    // Only the sum is fixed, since the split between the two is random. Even if all eight strikes
    // hit one device, 1200 is less than its 1500, so no loss is cut off at zero.
    EXPECT_FLOAT_EQ((1500 - v.power.health) + (1500 - v.fuel.health), 8 * 150);
    EXPECT_LT(v.power.health, 1500);
    EXPECT_LT(v.fuel.health, 1500);
}

TEST(CarControllerLightning, WithNoActiveDeviceStrikesNothingAndReturns) {
    VehicleFixture v;
    for (auto* d : {&v.power, &v.fuel, &v.sail, &v.gather}) d->gameObject().SetActive(false);
    EventSystemManager::Main().Send("Lightning");
    v.car.RandomDamage();
    EXPECT_FLOAT_EQ(v.power.health, 1500);
}

TEST(CarControllerRandomDamage, StrikesEveryTwoMinutesOnDamageLevels) {
    for (const int level : {7, 8}) {
        VehicleFixture v(level);
        // Stops one second short of the two minutes, so the next two seconds contain the strike.
        v.Seconds(119);
        const float before = v.power.health + v.fuel.health + v.sail.health + v.gather.health;
        float fire = 0;
        v.Seconds(2);
        for (auto* d : {&v.power, &v.fuel, &v.sail, &v.gather}) fire += d->fireBehavior;
        const float after = v.power.health + v.fuel.health + v.sail.health + v.gather.health;
        // Either sign counts as a strike: health lost during the two seconds, or a fire burning at
        // their end.
        const bool struck = after < before || fire > 0;
        EXPECT_EQ(struck, level == 7) << "level " << level;
    }
}

TEST(CarControllerEvents, ReviveRestoresHealthAndPunishmentTurnsGameOverIntoDeath) {
    VehicleFixture v;
    v.Listen({"GameOver", "isDead"});
    EventSystemManager::Main().Send("动力装置损坏");
    EXPECT_FLOAT_EQ(v.power.health, 0);
    EXPECT_EQ(v.sent["GameOver"], 1);
    EventSystemManager::Main().Send("Revive");
    for (auto* d : {&v.power, &v.fuel, &v.sail, &v.gather}) EXPECT_FLOAT_EQ(d->health, 1500);
    EventSystemManager::Main().Send("开启惩罚");
    v.car.GameOver();
    EXPECT_EQ(v.sent["isDead"], 1);
    EventSystemManager::Main().Send("结束惩罚");
    v.car.GameOver();
    // One send from the broken power device and one from the last call; the call made under
    // punishment added none.
    EXPECT_EQ(v.sent["GameOver"], 2);
}

TEST(CarControllerEvents, GetMinDisasterReportsTheWeakestDevice) {
    VehicleFixture v;
    v.fuel.SetHealthAdd(-300);
    v.gather.SetHealthAdd(-200);
    // Starts at 0 to show that the call fills it in through the reference.
    float max = 0;
    EXPECT_FLOAT_EQ(v.car.GetMinDisaster(max), 1200);
    EXPECT_FLOAT_EQ(max, 1500);
}

}  // namespace
}  // namespace rumbler::test
