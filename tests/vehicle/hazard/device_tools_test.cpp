/*
 * Touches damage zones with tool heads that either put out fire or repair, and checks what happens
 * to the device behind the zone. Entering a zone gives the tool its target, physics steps then
 * apply the effect, and leaving the zone drops the target. The enter and exit handlers are called
 * directly, so the positions of the objects don't matter.
 */
#include "vehicle/hazard/device_tools.h"

#include <gtest/gtest.h>

#include "hazard_fixture.h"

namespace rumbler::test {
namespace {

struct ToolRig : HazardRig {
    DeviceTools& MakeTool(bool fire, bool heal) {
        auto& tool = GameObject::Create("工具头").AddComponent<DeviceTools>();
        tool.setFire = fire;
        tool.setHealth = heal;
        return tool;
    }
    // Dereferences the lookup without a check, so the device must have the zone child that
    // MakeDevice builds.
    static Collider& ZoneOf(DisasterDevice& d) { return *d.gameObject().Find("设备灾害")->GetComponent<Collider>(); }
};

TEST(DeviceTools, TheExtinguisherStopsTheGrowthAtOnceAndTakesOneUnitPerPhysicsStep) {
    ToolRig rig;
    DisasterDevice& device = rig.MakeDevice();
    device.SetOnFire();
    rig.Frames(120);  // 2 s of growth: 20 units
    DeviceTools& tool = rig.MakeTool(true, false);
    tool.OnTriggerEnter(ToolRig::ZoneOf(device));
    rig.PhysicsSteps(3);
    // 20 units less 3 steps of one unit is 17; the tolerance leaves room for about one unit either
    // way. Had the fire kept growing, it would still have to stay within that.
    EXPECT_NEAR(device.fireBehavior, 17, 1.01);
    // More steps than units left, so the value must stop at 0 and not go negative.
    rig.PhysicsSteps(30);
    EXPECT_FLOAT_EQ(device.fireBehavior, 0);
    EXPECT_FLOAT_EQ(device.health, 1500);  // the extinguisher does not repair
}

TEST(DeviceTools, TheRepairToolRestoresHealthPerStepUpToFullOnlyWhileTouching) {
    ToolRig rig;
    DisasterDevice& device = rig.MakeDevice();
    device.health = 1400;
    DeviceTools& tool = rig.MakeTool(false, true);
    tool.OnTriggerEnter(ToolRig::ZoneOf(device));
    rig.PhysicsSteps(3);  // of 5 each
    EXPECT_FLOAT_EQ(device.health, 1415);
    // One second of steps at 5 each is far more than the 85 missing, so this checks the cap at
    // 1500.
    rig.Frames(60);
    EXPECT_FLOAT_EQ(device.health, 1500);

    tool.OnTriggerExit(ToolRig::ZoneOf(device));
    EXPECT_EQ(tool.disasterDevice.get(), nullptr);
    device.health = 1000;
    rig.PhysicsSteps(3);
    EXPECT_FLOAT_EQ(device.health, 1000);
}

TEST(DeviceTools, OnlyZonesNamedForDamageCountAndLeavingAnOldZoneKeepsTheNewOne) {
    ToolRig rig;
    DisasterDevice& first = rig.MakeDevice("动力装置");
    DisasterDevice& second = rig.MakeDevice("燃料装置");
    DeviceTools& tool = rig.MakeTool(false, true);
    tool.OnTriggerEnter(first.gameObject().AddComponent<BoxCollider>());
    EXPECT_EQ(tool.disasterDevice.get(), nullptr);  // the device itself, not its zone
    tool.OnTriggerEnter(ToolRig::ZoneOf(first));
    tool.OnTriggerEnter(ToolRig::ZoneOf(second));
    // The tool already points at the second device, so an exit from the first must not clear the
    // target. Zones that overlap can deliver their events in this order.
    tool.OnTriggerExit(ToolRig::ZoneOf(first));
    EXPECT_EQ(tool.disasterDevice.get(), &second);
}

// A device out of the tools' reach carries a second zone, "灭火够到区/设备灾害", live only while
// it burns: the extinguisher there fights the device's fire.
TEST(DeviceTools, TheFireReachZoneIsLiveOnlyWhileTheDeviceBurnsAndFightsItsFire) {
    ToolRig rig;
    GameObject& device = GameObject::Create("风帆装置", &rig.car->gameObject());
    GameObject& reach = GameObject::Create("灭火够到区", &device);
    GameObject& reachZone = GameObject::Create("设备灾害", &reach);
    Collider& zone = reachZone.AddComponent<BoxCollider>();
    reach.SetActive(false);
    auto& sail = device.AddComponent<DisasterDevice>();
    // Burning costs no health here, so the fire alone decides the outcome.
    sail.healthFireLoss = 0;
    sail.Init(rig.car);

    sail.SetOnFire();
    EXPECT_FALSE(reach.activeSelf());  // lit, but no flame yet
    rig.Frames(60);
    ASSERT_GT(sail.fireBehavior, 0);
    EXPECT_TRUE(reach.activeSelf());

    DeviceTools& tool = rig.MakeTool(true, false);
    tool.OnTriggerEnter(zone);
    EXPECT_EQ(tool.disasterDevice.get(), &sail);
    // One second of burning gives about 10 units, so 30 steps of one unit put it out with room to
    // spare, and the reach zone must go dark with the flame.
    rig.PhysicsSteps(30);
    EXPECT_FLOAT_EQ(sail.fireBehavior, 0);
    EXPECT_FALSE(reach.activeSelf());
}

}  // namespace
}  // namespace rumbler::test
