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
    EXPECT_NEAR(device.fireBehavior, 17, 1.01);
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
    tool.OnTriggerExit(ToolRig::ZoneOf(first));
    EXPECT_EQ(tool.disasterDevice.get(), &second);
}

}  // namespace
}  // namespace rumbler::test
