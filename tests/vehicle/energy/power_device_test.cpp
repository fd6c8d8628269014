/*
 * Checks the lever that sets the vehicle's power, the fuel gauge beside it and the parsing of the
 * lever's travel limits. On physics steps the device turns the lever's local x into powerNumber
 * and tells the CarController, if there is one, whether to drive. Some tests add that hub and run
 * frames; others call Init(nullptr) to use the device without a vehicle. The gauge is apart from
 * the lever: it shows a percentage as the x scale of its mask, set at once or over one second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/log.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/relative_joint.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/energy/energy_fixture.h"
#include "vehicle/energy/power_device.h"
#include "vehicle/energy/travel_limits.h"

namespace rumbler::test {
namespace {

// The lever travels from local x 1 (no power) to 3 (full power).
class PowerLever : public EnergyFixture, public ::testing::Test {
  protected:
    GameObject& deviceObject = Child(interior, "动力装置");
    GameObject& lever = Child(deviceObject, "动力按钮");
    GameObject& gauge = Child(deviceObject, "动力液遮罩");
    PowerDevice& device = deviceObject.AddComponent<PowerDevice>();

    PowerLever() {
        AddLimits(lever, 1, 3);
        // y and z are not zero, so a reset that loses them shows up.
        lever.transform().SetLocalPosition({1, 0.5f, -2});
    }
    void LeverAt(float x) {
        Vec3 p = lever.transform().localPosition();
        lever.transform().SetLocalPosition({x, p.y, p.z});
    }
};

TEST_F(PowerLever, ReportsTheTruncatedShareOfItsTravelAsPowerAndDrivesWhenPushed) {
    // The hub comes after the device and lever, so that its first frame finds them.
    CarController& car = AddCar();
    // Power is (x - 1) / 2 * 100 with the fraction cut off: 1.005 gives 0.25 and so 0, 1.03 gives
    // 1.5 and so 1. Left of the zero point it goes negative, 0.5 giving -25, and is not clamped;
    // the vehicle drives for positive power alone.
    struct Case {
        float x;
        int power;
        bool drives;
    } cases[] = {{1, 0, false}, {1.005f, 0, false}, {1.03f, 1, true},
                 {2, 50, true}, {3, 100, true},     {0.5f, -25, false}};
    for (const Case& c : cases) {
        LeverAt(c.x);
        Frames(2);  // at least one physics step
        EXPECT_EQ(device.powerNumber, c.power) << "x = " << c.x;
        EXPECT_EQ(car.isDrive, c.drives) << "x = " << c.x;
    }
}

TEST_F(PowerLever, RelativeOutPutsTheLeverBackToZeroKeepingYAndZ) {
    LeverAt(2.5f);
    device.Init(nullptr);
    device.RelativeOut();
    EXPECT_EQ(lever.transform().localPosition(), (Vec3{1, 0.5f, -2}));
    // The length of the travel, 3 - 1, which the power share is divided by.
    EXPECT_EQ(device.relativeValue, 2);
}

TEST_F(PowerLever, TheGaugeAnimatesForASecondAndIgnoresDirectUpdatesMeanwhile) {
    device.Init(nullptr);
    device.SetFuelNumber(80);
    EXPECT_FLOAT_EQ(gauge.transform().localScale().x, 0.8f);

    // Runs from 80 to 30, so halfway the mask stands at 55 percent. If one of the direct updates
    // to 90 got through, the scale would jump to 0.9.
    device.SetFuelNumberForAnim(30);
    device.SetFuelNumber(90);
    EXPECT_TRUE(device.isAnim);
    Seconds(0.5);
    EXPECT_NEAR(gauge.transform().localScale().x, 0.55f, 0.03f) << "linear halfway";
    device.SetFuelNumber(90);
    Seconds(0.6);
    EXPECT_FALSE(device.isAnim);
    EXPECT_FLOAT_EQ(gauge.transform().localScale().x, 0.3f);
    device.SetFuelNumber(20);
    EXPECT_FLOAT_EQ(gauge.transform().localScale().x, 0.2f);
}

TEST_F(PowerLever, ASecondFuelAnimationTakesTheGaugeOverUntilItEnds) {
    device.Init(nullptr);
    device.SetFuelNumberForAnim(100);
    Seconds(0.7);
    // This run starts at 0.7 s and ends at 1.7 s. At 1.2 s the first run's end has passed and must
    // not clear isAnim; at 1.8 s the second is over and leaves 0.4.
    device.SetFuelNumberForAnim(40);
    Seconds(0.5);  // the first one would have ended by now
    EXPECT_TRUE(device.isAnim);
    Seconds(0.6);
    EXPECT_FALSE(device.isAnim);
    EXPECT_FLOAT_EQ(gauge.transform().localScale().x, 0.4f);
}

// Pushes its body along +x every physics step, as the driver walking into the lever does.
struct Push : Component {
    float newtons = 300;
    void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->AddForce({newtons, 0}); }
};

TEST_F(PowerLever, TheJointYieldsToThePushWhenOpenAndHoldsTheLeverAtZeroWhenLocked) {
    // A kinematic body is not moved by forces, so the joint has a fixed point to hold the lever
    // against.
    interior.AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
    auto& body = lever.AddComponent<Rigidbody>();
    body.gravityScale = 0;
    body.mass = 5;
    body.freezeRotation = true;  // the lever slides; it does not tip
    lever.AddComponent<BoxCollider>().size = {0.2f, 0.2f};
    auto& joint = lever.AddComponent<RelativeJoint>();
    joint.connectedBody = Ref<Rigidbody>(interior.GetComponent<Rigidbody>());
    lever.AddComponent<Push>();
    device.Init(nullptr);

    device.SetBtnOpen(false);
    Seconds(1);
    EXPECT_EQ(joint.maxForce, PowerDevice::kLockedForce);
    // Zero still allows a little give: with the fraction cut off, the lever may stand anywhere
    // below 1.02.
    EXPECT_EQ(device.powerNumber, 0);

    device.SetBtnOpen(true);
    Seconds(0.5);
    EXPECT_EQ(joint.maxForce, PowerDevice::kFreeForce);
    EXPECT_GT(device.powerNumber, 0);

    // The push goes on with the same 300 newtons; what changes is the joint's force limit, which
    // now has to win and bring the lever back.
    device.SetBtnOpen(false);
    Seconds(1.5);
    EXPECT_EQ(device.powerNumber, 0) << "the locked joint pulls the lever back against the push";
}

// A driver on board who ends up in front of the lever (it slipped behind him) is put back behind
// it, where pushing it drives again; anywhere else, or off the vehicle, he is left where he is.
TEST_F(PowerLever, ADriverInFrontOfTheLeverIsPutBackBehindIt) {
    PlayerController& driver = GameObject::Create("Pim").AddComponent<PlayerController>();
    driver.inCar = true;
    device.Init(nullptr);
    // The first two are in front of the lever and within its travel, so they are moved. The others
    // stay: one is already behind it, one is above its top, and one is past the end of the travel
    // at 3.
    struct Case {
        Vec2 at;  // in the device's frame; the lever stands at (1, 0.5) and is 1 high
        float x;  // where he is afterwards
    } cases[] = {{{1.2f, 0.5f}, 1 - PowerDevice::kDriverBehindLever},
                 {{2.5f, 0.3f}, 1 - PowerDevice::kDriverBehindLever},
                 {{0.4f, 0.5f}, 0.4f},
                 {{1.2f, 1.8f}, 1.2f},
                 {{3.5f, 0.5f}, 3.5f}};
    for (const Case& c : cases) {
        // World positions serve as device positions here because neither the vehicle, the interior
        // nor the device has been moved from the origin.
        driver.transform().SetPosition({c.at.x, c.at.y, 0});
        Frames(2);  // at least one physics step
        EXPECT_NEAR(driver.transform().position().x, c.x, 1e-4f) << c.at.x << ", " << c.at.y;
    }
    // The same spot as the first case, which was corrected on board, so inCar is the one
    // difference.
    driver.transform().SetPosition({1.2f, 0.5f, 0});
    driver.inCar = false;
    Frames(2);
    EXPECT_NEAR(driver.transform().position().x, 1.2f, 1e-4f) << "off the vehicle";
}

TEST_F(PowerLever, ALeverWithoutReadableTravelLimitsIsLoggedAndNeverReportsPower) {
    Log::SetCapture(true);
    // Two ways to have no usable limits: no tags at all, and a maximum that is there but is not a
    // number.
    for (std::vector<MainTag> tags : {std::vector<MainTag>{}, {{"最小值", "1"}, {"最大值", "三"}}}) {
        GameObject& bare = Child(interior, "未标注");
        GameObject& bareLever = Child(bare, "动力按钮");
        bareLever.AddComponent<GetTag>().mainTags = tags;
        // Far from the usual zero point, so limits filled in by default would be likely to show up
        // as power.
        bareLever.transform().SetLocalPosition({5, 0});
        auto& other = bare.AddComponent<PowerDevice>();
        Frames(2);
        EXPECT_EQ(other.powerNumber, 0);
        auto lines = Log::TakeCapturedLines();
        EXPECT_TRUE(
            std::ranges::any_of(lines, [](const auto& l) { return l.second.find("最大值") != std::string::npos; }));
    }
    Log::SetCapture(false);
}

// Spaces around the number, a sign and an exponent are accepted. Anything left over after the
// number rejects the whole text, so "3度" does not pass as 3.
TEST(TravelLimitText, ParsesOneDecimalNumberAndNothingElse) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {{"-35.5", true, -35.5f}, {" 2 ", true, 2},  {"+0.25", true, 0.25f}, {"1e2", true, 100},
                 {"", false, 0},          {"3度", false, 0}, {"1 2", false, 0},      {"abc", false, 0}};
    for (const Case& c : cases) {
        float v = 0;
        EXPECT_EQ(ParseDecimal(c.text, v), c.ok) << '"' << c.text << '"';
        // After a failed parse the value is not checked, so callers should go by the returned
        // flag.
        if (c.ok) {
            EXPECT_FLOAT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace rumbler::test
