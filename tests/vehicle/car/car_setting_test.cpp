/*
 * Checks how SetCarSetting fits out the vehicle from the stored unlock keys and the name of an
 * outer shell, and how that shell fades. BuildFittings adds the parts before the fixture's first
 * frame, when the vehicle looks for them. The order is then fixed: write the keys, call
 * SetCarSetting, and only after that drive, hit or wait. A key that was never written reads 0,
 * which means locked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/anim/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/prefs.h"
#include "vehicle/car/vehicle_fixture.h"
#include "vehicle/energy/pressure_device.h"
#include "vehicle/energy/traction_device.h"
#include "vehicle/hazard/gather_device.h"

namespace rumbler::test {
namespace {

constexpr const char* kUnlockKeys[] = {"压力装置解锁", "修理装置解锁", "牵引装置解锁",
                                       "灭火装置解锁", "收集装置解锁", "风帆装置解锁"};
// Each path must exist in the fixture or in BuildFittings, because the test uses the result of
// Find without a null check.
constexpr const char* kWatched[] = {
    "压力装置",     "维修装置",        "前牵引",   "后牵引", "灭火装置",
    "自动收集装置", "外壳/收集室外壳", "风帆装置", "风向标", "汽车内部碰撞器/碰撞器补充"};

// Child reuses an object that is already there, so the gather device gets its second component on
// the fixture's own object. The forest shell starts inactive and clear, so a test can see it being
// switched on and faded in.
void BuildFittings(VehicleFixture& v) {
    v.Child("压力装置").AddComponent<PressureDevice>();
    v.Child("前牵引").AddComponent<TractionDevice>();
    v.Child("后牵引").AddComponent<TractionDevice>();
    v.Child("自动收集装置").AddComponent<GatherDevice>();
    v.Child("风向标").AddComponent<Animator>();
    v.Child("维修装置");
    v.Child("灭火装置");
    v.Child("汽车内部碰撞器/碰撞器补充", false);
    v.Child("外壳/收集室外壳").AddComponent<SpriteRenderer>().color = {1, 1, 1, 0};
    v.Child("外壳/汽车外壳/森林", false).AddComponent<SpriteRenderer>().color = {1, 1, 1, 0};
    v.Child("外壳/汽车外壳/沙漠", false).AddComponent<SpriteRenderer>();
}

// The empty key matches none of the six, so that case has everything unlocked. The extra collider
// works the other way round from the devices: it is active only when the gather device is locked.
TEST(CarControllerSetting, TakesOutEachDeviceWhoseUnlockKeyReadsZero) {
    const struct {
        const char* key;
        std::set<std::string> inactive;
    } cases[] = {
        {"", {"汽车内部碰撞器/碰撞器补充"}},
        {"压力装置解锁", {"压力装置", "汽车内部碰撞器/碰撞器补充"}},
        {"修理装置解锁", {"维修装置", "汽车内部碰撞器/碰撞器补充"}},
        {"牵引装置解锁", {"前牵引", "后牵引", "汽车内部碰撞器/碰撞器补充"}},
        {"灭火装置解锁", {"灭火装置", "汽车内部碰撞器/碰撞器补充"}},
        {"收集装置解锁", {"自动收集装置", "外壳/收集室外壳"}},
        {"风帆装置解锁", {"风帆装置", "风向标", "汽车内部碰撞器/碰撞器补充"}},
    };
    for (const auto& c : cases) {
        VehicleFixture v(5, BuildFittings);
        for (const char* key : kUnlockKeys) v.engine.prefs->SetInt(key, std::string(key) == c.key ? 0 : 1);
        v.car.SetCarSetting("森林");
        for (const char* path : kWatched)
            EXPECT_EQ(v.interior.Find(path)->activeSelf(), !c.inactive.contains(path)) << c.key << ": " << path;
        EXPECT_EQ(v.car.stopAddPressure, std::string(c.key) == "压力装置解锁") << c.key;
        EXPECT_EQ(v.car.noFire, std::string(c.key) == "灭火装置解锁") << c.key;
        EXPECT_TRUE(v.interior.Find("外壳/汽车外壳/森林")->activeSelf()) << c.key;
        EXPECT_FALSE(v.interior.Find("外壳/汽车外壳/沙漠")->activeSelf()) << c.key;
    }
}

TEST(CarControllerSetting, WithoutThePressureDeviceNoPressureBuildsAndWithoutTheExtinguisherNothingBurns) {
    VehicleFixture v(5, BuildFittings);
    v.car.SetCarSetting("森林");  // every key reads 0: nothing unlocked yet
    v.car.SetPowerNumber(100);
    // With the pressure device these twenty steps would have built 20.
    v.FixedSteps(20);
    EXPECT_EQ(v.car.pressureNumber, 0);
    v.car.CarBeHit(6);
    EventSystemManager::Main().Send("Lightning");
    v.Seconds(0.5);
    for (auto* d : {&v.power, &v.fuel, &v.sail, &v.gather}) EXPECT_FLOAT_EQ(d->fireBehavior, 0);
    // The hit at speed 6 takes 600 and leaves 900. Lightning picks its target at random and may
    // take more from this device, so only an upper bound is checked.
    EXPECT_LT(v.power.health, 1500 - 600 + 1) << "health losses still apply";
}

TEST(CarControllerShell, FadesInOverOneSecondAndOutAgain) {
    VehicleFixture v(5, BuildFittings);
    for (const char* key : kUnlockKeys) v.engine.prefs->SetInt(key, 1);
    v.car.SetCarSetting("森林");
    // The gather room's shell and the forest shell; the unused desert shell is not among them.
    ASSERT_EQ(v.car.shells.size(), 2u);
    EXPECT_TRUE(v.car.isOpenShell);
    v.Seconds(0.5);
    const float halfway = v.car.shells[1]->color.a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 1);
    // Together with the first half second this makes 1.1 s, just past the one-second fade.
    v.Seconds(0.6);
    for (const auto& shell : v.car.shells) EXPECT_FLOAT_EQ(shell->color.a, 1);

    EventSystemManager::Main().Send("SetShellClose");
    EventSystemManager::Main().Send("SetShellClose");  // a repeat changes nothing
    v.Seconds(1.1);
    EXPECT_FALSE(v.car.isOpenShell);
    for (const auto& shell : v.car.shells) EXPECT_FLOAT_EQ(shell->color.a, 0);
}

}  // namespace
}  // namespace rumbler::test
