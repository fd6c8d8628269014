/*
 * Exercises a device that moves loose items from its collecting area into a storage room while it
 * is switched on. The button toggles collecting and its indicator, the area's stay callback offers
 * an item, and the number of children in the room decides when collecting turns itself off. The
 * rig calls both callbacks directly, and an item counts as collected once the room is its parent.
 */
#include "vehicle/hazard/gather_device.h"

#include <gtest/gtest.h>

#include "hazard_fixture.h"
#include "shared/items/take_matter.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler::test {
namespace {

struct GatherRig : HazardRig {
    GatherRig() {
        GameObject& object = GameObject::Create("自动收集装置", &car->gameObject());
        GameObject::Create("自动收集按钮", &object).AddComponent<DeviceBtn>();
        GameObject::Create("物品收集区域", &object).AddComponent<GetTrigger>();
        room = &GameObject::Create("物品存放室", &object);
        GameObject::Create("展示收集中", &object);
        // The device is added and set up after its children, so the button, area, room and
        // indicator already exist when Init runs.
        gather = &object.AddComponent<GatherDevice>();
        gather->Init(car);
    }
    // A loose item whose own set-up never runs (only its hand flag and gathering are used).
    Collider& MakeItem(bool inHand = false) {
        GameObject& item = GameObject::Create("燃料块");
        auto& matter = item.AddComponent<TakeMatter>();
        matter.SetEnabled(false);
        matter.isInPlayerHand = inHand;
        return item.AddComponent<BoxCollider>();
    }
    // Plain objects without any item component are enough, since the limit goes by what is in the
    // room.
    void FillRoom(int n) {
        for (int i = 0; i < n; ++i) GameObject::Create("已收集", room);
    }
    void Press() { gather->gatherBtn->onClick(); }
    void Zone(Collider& item) { gather->getTrigger->stay(item); }
    bool Showing() const { return gather->showGather->activeSelf(); }

    GameObject* room = nullptr;
    GatherDevice* gather = nullptr;
};

TEST(GatherDevice, TheButtonTogglesCollectingAndItsIndicator) {
    GatherRig rig;
    EXPECT_FALSE(rig.Showing());
    rig.Press();
    EXPECT_TRUE(rig.gather->isGather());
    EXPECT_TRUE(rig.Showing());
    rig.Press();
    EXPECT_FALSE(rig.gather->isGather());
    EXPECT_FALSE(rig.Showing());
}

TEST(GatherDevice, TheThirdThingInTheRoomTurnsCollectingOff) {
    GatherRig rig;
    rig.FillRoom(2);
    rig.Press();
    Collider& item = rig.MakeItem();
    // Two things are already inside, so this item is still accepted as the third, and its arrival
    // switches collecting off.
    rig.Zone(item);
    EXPECT_EQ(item.gameObject().parent(), rig.room);
    EXPECT_FALSE(rig.gather->isGather());
    EXPECT_FALSE(rig.Showing());

    Collider& late = rig.MakeItem();
    rig.Zone(late);
    // The device is off by now, so an item that arrives late stays where it was, without a parent.
    EXPECT_EQ(late.gameObject().parent(), nullptr);
}

TEST(GatherDevice, WithAFullRoomThePressTurnsCollectingOnAndAtOnceOff) {
    GatherRig rig;
    rig.FillRoom(3);
    rig.Press();
    EXPECT_FALSE(rig.gather->isGather());
}

TEST(GatherDevice, NeverTakesWhatTheDriverHoldsNorAnythingWhileOff) {
    GatherRig rig;
    Collider& loose = rig.MakeItem();
    rig.Zone(loose);
    EXPECT_EQ(loose.gameObject().parent(), nullptr);
    rig.Press();
    // Collecting is on at this point, so the hand flag alone keeps this item out.
    Collider& held = rig.MakeItem(true);
    rig.Zone(held);
    rig.Zone(MakeThing());
    EXPECT_EQ(held.gameObject().parent(), nullptr);
    // Counting the room's children also covers the thing from MakeThing, whose parent is not
    // checked.
    EXPECT_EQ(rig.room->transform().childCount(), 0);
}

TEST(GatherDevice, CollectingWearsTheCollectionDeviceEveryPhysicsStep) {
    GatherRig rig;
    DisasterDevice& wear = rig.MakeDevice("收集损坏");
    // Below full health on purpose: a device at 1500 does not wear, and the test would see no
    // loss.
    wear.health = 1000;
    rig.car->gatherDisaster = &wear;
    rig.Press();
    rig.PhysicsSteps(3);  // of 4 each
    // 3 steps of 4 take 12 from 1000. After the second press the same number of steps must take
    // nothing.
    EXPECT_FLOAT_EQ(wear.health, 988);
    rig.Press();
    rig.PhysicsSteps(3);
    EXPECT_FLOAT_EQ(wear.health, 988);
}

}  // namespace
}  // namespace rumbler::test
