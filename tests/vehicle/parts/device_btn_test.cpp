/*
 * Tests when a pushed button clicks and when it can click again, without running real contacts.
 * The rig places the button at a chosen offset from its rest position and hands it a contact, and
 * frames then let it notice that it has sprung back. btnBack is true from a click until the button
 * is re-armed, and blocks further clicks meanwhile.
 */
#include "vehicle/parts/device_btn.h"

#include <gtest/gtest.h>

#include "parts_fixture.h"
#include "platform/objects/transform.h"

namespace rumbler::test {
namespace {

struct ButtonRig : PartsEngine {
    ButtonRig() {
        GameObject& object = GameObject::Create("Btn");
        object.transform().SetLocalPosition({2, 1, 0});
        btn = &object.AddComponent<DeviceBtn>();
        btn->setDistance = 0.5f;  // exact in binary, so "exactly" is exact
        btn->onClick = [this] { ++clicks; };
        Frames(1);  // the first frame captures the rest position
    }
    // Offsets are counted from the rest position at x = 2, so 0.5 puts the button at 2.5.
    void PushTo(float dx) { btn->transform().SetLocalPosition({2 + dx, 1, 0}); }
    void Touch(Collider& by) { btn->OnCollisionStay(ContactWith(by)); }

    DeviceBtn* btn = nullptr;
    // Member initialisers run before the constructor body, so the driver exists before the button
    // does.
    BoxCollider& driver = MakeDriver();
    int clicks = 0;
};

struct PushCase {
    const char* name;
    float push;
    int clicks;
};

class DeviceBtnPush : public ::testing::TestWithParam<PushCase> {};

TEST_P(DeviceBtnPush, ClicksOnlyFromSetDistanceOn) {
    ButtonRig rig;
    rig.PushTo(GetParam().push);
    rig.Touch(rig.driver);
    EXPECT_EQ(rig.clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Pushes, DeviceBtnPush,
                         ::testing::Values(PushCase{"AtRest", 0, 0}, PushCase{"JustShort", 0.49f, 0},
                                           PushCase{"ExactlySetDistance", 0.5f, 1}, PushCase{"Beyond", 0.8f, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DeviceBtn, HeldDownClicksOnceAndReArmsOnlyAfterSpringingBack) {
    ButtonRig rig;
    rig.PushTo(0.75f);
    // The contact is repeated on 30 frames, as when the driver keeps leaning on the button, yet it
    // may count once.
    for (int i = 0; i < 30; ++i) {
        rig.Touch(rig.driver);
        rig.Frames(1);
    }
    EXPECT_EQ(rig.clicks, 1);
    EXPECT_TRUE(rig.btn->btnBack);

    rig.PushTo(0.15f);  // on its way back, not yet within 0.1 of rest
    rig.Frames(5);
    EXPECT_TRUE(rig.btn->btnBack);
    // In floats 2 + 0.1 lands just under 2.1, so the offset read back is slightly less than 0.1
    // and counts as back at rest.
    rig.PushTo(0.1f);
    rig.Frames(1);
    EXPECT_FALSE(rig.btn->btnBack);

    rig.PushTo(0.75f);
    rig.Touch(rig.driver);
    EXPECT_EQ(rig.clicks, 2);
}

TEST(DeviceBtn, ReArmsNoSoonerThanTheSecondFrameEndAfterThePress) {
    ButtonRig rig;
    rig.PushTo(0.75f);
    rig.Touch(rig.driver);
    // The button is back at rest at once, so only the wait for the second frame end still holds
    // it.
    rig.PushTo(0);
    rig.Frames(1);
    EXPECT_TRUE(rig.btn->btnBack);
    rig.Frames(1);
    EXPECT_FALSE(rig.btn->btnBack);
}

TEST(DeviceBtn, IgnoresBodiesOtherThanTheDriverAndTheDriversTriggers) {
    ButtonRig rig;
    // Pushed well past the click distance, so the kind of contact is the sole reason for no click.
    rig.PushTo(0.75f);
    rig.Touch(MakeThing());
    BoxCollider& climbing = MakeDriver("Climbing");
    climbing.isTrigger = true;
    rig.Touch(climbing);
    EXPECT_EQ(rig.clicks, 0);
    EXPECT_FALSE(rig.btn->btnBack);
}

TEST(DeviceBtn, ReArmsAfterBeingSwitchedOffWhileFired) {
    ButtonRig rig;
    rig.PushTo(0.75f);
    rig.Touch(rig.driver);
    // Switched off between the click and the re-arming. The button must take up its wait again
    // once it is active, or it would stay blocked for good; two frames are allowed for that, as
    // after a normal press.
    rig.btn->gameObject().SetActive(false);
    rig.Frames(3);
    rig.PushTo(0);
    rig.btn->gameObject().SetActive(true);
    rig.Frames(2);
    EXPECT_FALSE(rig.btn->btnBack);
}

}  // namespace
}  // namespace rumbler::test
