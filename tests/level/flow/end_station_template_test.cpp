// The end station and the repair package built from their templates, on flat ground under the
// driving level's layer matrix, with real physics.
#include <algorithm>
#include <array>
#include <utility>

#include "core/motion/unit_manager.h"
#include "core/state/game_manager.h"
#include "level/flow/flow_fixture.h"
#include "level/flow/game_end_device.h"
#include "level/flow/game_end_key.h"
#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/scene/templates.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler::test {
namespace {

// The layer pairs a driving level's scene keeps apart.
constexpr std::array<std::pair<int, int>, 22> kLevelIgnoredPairs{{
    {11, 12}, {11, 13}, {11, 16}, {11, 17}, {12, 10}, {12, 13}, {12, 16}, {12, 17}, {13, 0},  {13, 8},  {13, 10},
    {13, 13}, {13, 16}, {13, 17}, {16, 8},  {16, 10}, {16, 12}, {16, 15}, {16, 16}, {16, 17}, {17, 10}, {17, 17},
}};
constexpr int kDrivingBodyLayer = 11;
// Outside the station's door and past the end of the notice zone.
constexpr Vec3 kAwayFromStation{5, 0.5f, 0};
constexpr Vec3 kAtTheDoor{0.6f, 0.5f, 0};

class EndStationTemplate : public FlowTest {
  protected:
    GameObject& ground = MakeGround();
    GameObject* stationObject = Templates::Instantiate("Prefab/Level/EndStation");
    GameObject* packageObject = Templates::Instantiate("Prefab/Level/RepairPackage");

    // The outside ground with its top at height 0.
    static GameObject& MakeGround() {
        GameObject& o = GameObject::Create("地面");
        o.SetLayer(GameEndKey::kGroundLayer);
        o.transform().SetPosition({0, -0.5f, 0});
        o.AddComponent<BoxCollider>().size = {80, 1};
        return o;
    }

    void SetUp() override {
        for (auto [a, b] : kLevelIgnoredPairs) PhysicsSystem::Get().settings.SetLayerCollision(a, b, false);
        GameManager::Main().SetPlayerSetLevel(1);
        ASSERT_NE(stationObject, nullptr);
        ASSERT_NE(packageObject, nullptr);
    }

    GameEndDevice& station() const { return *stationObject->GetComponent<GameEndDevice>(); }
    GameEndKey& package() const { return *packageObject->GetComponent<GameEndKey>(); }
    GameObject& Part(const std::string& path) const {
        GameObject* found = stationObject->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : *stationObject;
    }
    // Puts the package down at `at` and lets it settle on the ground.
    void PlacePackage(Vec3 at) {
        packageObject->transform().SetPosition(at);
        Seconds(1);
    }
};

TEST_F(EndStationTemplate, FindsItsPartsAndShowsOnlyTheLevelsBrokenVariant) {
    PlacePackage(kAwayFromStation);
    GameEndDevice& device = station();
    ASSERT_TRUE(device.mainAnim && device.destroy && device.intact && device.getTrigger);
    EXPECT_EQ(device.destroy->transform().childCount(), GameEndDevice::kMachineVariants);
    EXPECT_EQ(device.intact->transform().childCount(), GameEndDevice::kMachineVariants);
    EXPECT_GT(UnitManager::Main().GetAnimTime(*device.mainAnim, "GameEndAnim"), 0);

    EventSystemManager::Main().Send("终点设施_2");
    Frames(1);
    for (int k = 0; k < GameEndDevice::kMachineVariants; ++k) {
        const std::string variant = std::to_string(k);
        EXPECT_EQ(Part("损坏/" + variant).activeInHierarchy(), k == 2) << k;
        EXPECT_EQ(Part("完好/" + variant).activeSelf(), k == 2) << k;
        EXPECT_FALSE(Part("完好/" + variant).activeInHierarchy()) << "the repaired look waits for the repair";
    }
}

TEST_F(EndStationTemplate, PackageStartsWithItsHintWithoutItsLightAndWarnsOnTheGround) {
    PlacePackage(kAwayFromStation);
    GameEndKey& key = package();
    ASSERT_TRUE(key.hintAnim && key.light && key.collider && key.mainTrigger);
    EXPECT_FALSE(key.light->activeSelf());
    EXPECT_TRUE(key.hintAnim->activeInHierarchy());
    EXPECT_FALSE(key.collider->isTrigger) << "the first collider is the solid one";
    EXPECT_TRUE(key.notFuel) << "the package is not fuel";
    EXPECT_NEAR(packageObject->transform().position().y, 0.34f, 0.05f) << "rests on the ground";
    EXPECT_FALSE(station().gameEnd);
    EXPECT_EQ(sent.Count("展示对话_即将惩罚"), 1) << "lying on the ground outside the station warns";
}

// The package lying at the door counts as inside; the next put-down repairs the machine.
TEST_F(EndStationTemplate, PackageAtTheDoorRepairsTheMachine) {
    PlacePackage(kAtTheDoor);
    EventSystemManager::Main().Send("终点设施_1");
    ASSERT_TRUE(station().gameEnd);
    EXPECT_TRUE(package().closeSanction);
    EXPECT_EQ(sent.Count("展示对话_即将惩罚"), 0) << "no warning inside the station";

    EventSystemManager::Main().Send("玩家丢弃物品");
    Frames(1);
    EXPECT_FALSE(packageObject->activeSelf()) << "the package goes into the machine";
    EXPECT_FALSE(Part("通知区").activeSelf());
    EXPECT_EQ(station().mainAnim->currentStateName(), "GameEndAnim");

    Seconds(1.6);
    EXPECT_FALSE(Part("损坏").activeSelf());
    EXPECT_TRUE(Part("完好/1").activeInHierarchy());
    EXPECT_NEAR(Part("完好").transform().localScale().x, 1, 1e-3) << "the bounce settles at full size";
    EXPECT_FALSE(Part("闪光").activeSelf()) << "the sparkles are over";
    Seconds(2.6);
    EXPECT_EQ(sent.Count("GameWin"), 1);
}

// A vehicle that stopped over the station does not hide its repair: the repaired machine and its
// sparkles draw over the vehicle and Pim, while the broken machine and the platform stay behind
// them so Pim carrying the package in stays in sight.
TEST_F(EndStationTemplate, TheRepairDrawsOverTheVehicleAndTheBrokenMachineBehindPim) {
    auto orders = [](GameObject* root) {
        std::pair<int, int> range{1 << 30, -(1 << 30)};
        for (const Renderer* r : root->GetComponentsInChildren<Renderer>(true))
            range = {std::min(range.first, r->sortingOrder), std::max(range.second, r->sortingOrder)};
        return range;
    };
    GameObject* vehicle = Templates::Instantiate("Prefab/Vehicle/Rumbler");
    GameObject* pim = Templates::Instantiate("Prefab/Player/Pim");
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(pim, nullptr);
    const int front = std::max(orders(vehicle).second, orders(pim).second);
    const int behind = std::min(orders(vehicle).first, orders(pim).first);
    EXPECT_GT(orders(&Part("完好")).first, front);
    EXPECT_GT(orders(&Part("闪光")).first, front);
    EXPECT_LT(orders(&Part("损坏")).second, orders(pim).first);
    EXPECT_LT(orders(&Part("底座")).second, behind);
}

// The driving body (layer 11) meets the notice zone, which ends at the station.
TEST_F(EndStationTemplate, TheVehicleEnteringTheNoticeZoneShowsTheLight) {
    GameManager::Main().selectLevel = 2;
    PlacePackage(kAwayFromStation);
    GameObject& vehicle = GameObject::Create("行驶汽车");
    vehicle.SetLayer(kDrivingBodyLayer);
    vehicle.transform().SetPosition({5, 2, 0});
    vehicle.AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
    vehicle.AddComponent<DriveController>().SetEnabled(false);
    vehicle.AddComponent<BoxCollider>().size = {4, 2};
    Frames(5);
    EXPECT_EQ(sent.Count("展示对话_到达终点"), 0) << "past the station is outside the zone";

    vehicle.transform().SetPosition({-20, 2, 0});
    Frames(5);
    EXPECT_EQ(sent.Count("展示对话_到达终点"), 1);
    EXPECT_TRUE(package().light->activeSelf());
}

}  // namespace
}  // namespace rumbler::test
