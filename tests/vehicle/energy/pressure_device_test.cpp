/*
 * Checks the pressure gauge and the smoke of a pressure release. The gauge turns a mask between
 * its tagged limits, and a release starts two timed effects side by side: smoke whose length
 * depends on the pressure let out, and a reset of the gauge that takes about a second. While
 * inAnim is set, direct gauge updates are dropped.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "vehicle/energy/energy_fixture.h"
#include "vehicle/energy/pressure_device.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

// The gauge's mask turns from -90 degrees (empty) to 90 (full).
class PressureGauge : public EnergyFixture, public ::testing::Test {
  protected:
    GameObject& deviceObject = Child(interior, "压力装置");
    GameObject& input = Child(deviceObject, "输入");
    GameObject& mask = Child(Child(input, "压力展示"), "旋转遮罩");
    ParticleSystem& smoke = Child(Child(Child(deviceObject, "输出"), "喷气口"), "粒子").AddComponent<ParticleSystem>();
    DeviceBtn& button = Child(input, "释放压力按钮").AddComponent<DeviceBtn>();
    PressureDevice& device = deviceObject.AddComponent<PressureDevice>();

    PressureGauge() {
        AddLimits(mask, -90, 90);
        // With this off, smoke seen playing in a test comes from a release and not from the start
        // of the scene.
        smoke.playOnAwake = false;
    }
    float angle() const { return mask.transform().localRotation(); }
};

TEST_F(PressureGauge, TurnsTheMaskInProportionToThePercentage) {
    device.Init(nullptr);
    // The angle is -90 + 180 * percent / 100, so 25 percent gives -90 + 45 = -45.
    for (auto [percent, degrees] : {std::pair{0.f, -90.f}, {25.f, -45.f}, {50.f, 0.f}, {100.f, 90.f}}) {
        device.SetPressureGauge(percent);
        EXPECT_FLOAT_EQ(angle(), degrees) << percent << " percent";
    }
}

TEST_F(PressureGauge, AReleaseSmokesForItsShareOfTwoAndAHalfSecondsAndResetsTheGauge) {
    CarController& car = AddCar();
    Frames(1);
    car.pressureNumber = 400;
    device.SetPressureGauge(car.pressurePercent());
    button.onClick();
    EXPECT_EQ(car.pressureNumber, 0);
    EXPECT_TRUE(device.inAnim);
    Frames(1);
    EXPECT_TRUE(smoke.isPlaying());
    device.SetPressureGauge(100);  // ignored while the gauge resets
    Seconds(0.9);
    EXPECT_TRUE(smoke.isPlaying()) << "0.4 of 2.5 s is 1 s";
    // The gauge started at 40 percent, which is -18 degrees, and is on its way down; an accepted
    // update to 100 would have put it at 90.
    EXPECT_LT(angle(), -36.f);
    Seconds(0.2);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_FALSE(device.inAnim);
    EXPECT_FLOAT_EQ(angle(), -90);
    device.SetPressureGauge(50);
    EXPECT_FLOAT_EQ(angle(), 0);
}

TEST_F(PressureGauge, ReleasingNoPressureSmokesForNoTimeAndStillResets) {
    device.Init(nullptr);
    device.SetPressureGauge(30);
    device.SetSmoke(0);
    // The reset does not depend on the smoke: with a share of 0 there is none, yet the mask still
    // returns to -90.
    device.ClearPressureGauge();
    Frames(2);
    EXPECT_FALSE(smoke.isPlaying());
    Seconds(1.1);
    EXPECT_FLOAT_EQ(angle(), -90);
}

TEST_F(PressureGauge, TheLatestReleaseDecidesWhenTheSmokeStops) {
    device.Init(nullptr);
    device.SetSmoke(0.2f);  // 0.5 s
    Seconds(0.3);
    // The first release would stop the smoke at 0.5 s and this one at 2.8 s. The check at 1.3 s
    // fails if the older stop still takes effect.
    device.SetSmoke(1);  // 2.5 s from now
    Seconds(1);
    EXPECT_TRUE(smoke.isPlaying());
}

}  // namespace
}  // namespace rumbler::test
