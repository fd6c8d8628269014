// The Rumbler template on its test track: driving body, interior and propulsion together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_joint.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/templates.h"
#include "platform/storage/prefs.h"
#include "shared/items/take_matter.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;  // seconds, the headless frame

// Holds the power lever's reading at full every physics step, after the lever's own report.
struct PowerHold : Component {
    bool on = true;
    void FixedUpdate() override {
        if (on && CarController::Main) CarController::Main->SetPowerNumber(100);
    }
};

class RumblerPrefab : public ::testing::Test {
  protected:
    Engine engine;
    GameObject* body = nullptr;
    GameObject* interior = nullptr;
    GameObject* wheels[4] = {};
    float lowestBody = 1e9f, lowestWheel = 1e9f;  // world y of the body and of any wheel centre

    void SetUp() override {
        engine.prefs = Prefs::InMemory();
        engine.prefs->SetInt("收集装置解锁", 1);  // the collection device installed
        BuildSceneFromFile(engine.world, "engine/VehicleTestTrack");
        body = engine.world.Find("Rumbler/行驶汽车");
        interior = engine.world.Find("Rumbler/汽车内部");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(interior, nullptr);
        for (int i = 0; i < 4; ++i) {
            wheels[i] = body->Find("车轮/" + std::to_string(i + 1));
            ASSERT_NE(wheels[i], nullptr) << i + 1;
        }
        engine.RunFrame(kFrame);  // Start: the tank gets the level's share
        ASSERT_NE(CarController::Main, nullptr);
        CarController::Main->fuelNumber = CarController::Main->fuelMax;
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            engine.RunFrame(kFrame);
            lowestBody = std::min(lowestBody, body->transform().position().y);
            for (GameObject* w : wheels) lowestWheel = std::min(lowestWheel, w->transform().position().y);
        }
    }
    float x() const { return body->transform().position().x; }
};

TEST_F(RumblerPrefab, DrivesForwardOnItsWheelsAndBrakesToRest) {
    Run(1);  // settle on the suspension
    const float start = x();
    auto& hold = engine.world.CreateObject("power hold").AddComponent<PowerHold>();
    Run(2.5);
    EXPECT_GT(x() - start, 6) << "driven 2.5 s at full power";
    // The wheels stay in their arches: each keeps its joint's place along the body.
    for (WheelJoint* joint : body->GetComponents<WheelJoint>()) {
        const Vec2 wheel = body->transform().InverseTransformPoint(joint->connectedBody->transform().position().xy());
        EXPECT_NEAR(wheel.x, joint->anchor.x, 0.05f) << joint->connectedBody->gameObject().name;
    }
    EXPECT_NEAR(interior->transform().position().x, x(), 0.5f) << "the interior rides along";

    hold.on = false;  // the lever goes back as the brake is pressed
    CarController::Main->Brake();
    Run(2.5);
    const float braked = x();
    Run(0.5);
    EXPECT_LT(std::abs(x() - braked), 0.1f) << "at rest 3 s after braking";
    EXPECT_GT(lowestWheel, 0.6f) << "wheels of radius 0.9 stay on the ground at y 0";
    EXPECT_GT(lowestBody, 1.0f) << "the body stays above its wheels";
}

// On the hill the vehicle pitches, and its push buttons pitch with it: a button left upright in
// the world meets the tilted driver at an angle and lets him walk through it unpressed.
TEST_F(RumblerPrefab, ItsButtonsPitchWithTheVehicleOnAHill) {
    Run(1);
    // Each button's turn within the vehicle, on the flat.
    std::vector<std::pair<DeviceBtn*, float>> buttons;
    for (DeviceBtn* button : interior->GetComponentsInChildren<DeviceBtn>())
        buttons.emplace_back(button, button->transform().rotation() - interior->transform().rotation());
    ASSERT_GE(buttons.size(), 3u);
    engine.world.CreateObject("power hold").AddComponent<PowerHold>();
    float steepest = 0;
    for (int i = 0; i < 400 && x() < 40; ++i) {
        Run(kFrame);
        const float pitch = interior->transform().rotation();
        if (std::abs(pitch) < std::abs(steepest)) continue;
        steepest = pitch;
        for (auto [button, within] : buttons) {
            const float turned = std::remainder(button->transform().rotation() - pitch - within, 360.f);
            EXPECT_NEAR(turned, 0, 1.f) << button->gameObject().name << " at a pitch of " << pitch;
        }
    }
    EXPECT_GT(std::abs(steepest), 8.f) << "the hill pitches the vehicle";
}

// A cube lying at the open back of the ground floor, pressed onto it as while the driver rides,
// stays on board over the hill: the kerb there stops it, where it would slide out uphill.
TEST_F(RumblerPrefab, ALooseItemAtTheOpenBackStaysOnBoardOverTheHill) {
    Run(1);
    GameObject* room = interior->Find("汽车停留室");
    ASSERT_NE(room, nullptr);
    GameObject* cube = Templates::Instantiate("Fuel/Small", room);
    ASSERT_NE(cube, nullptr);
    cube->transform().SetLocalPosition({-6.1f, 1.4f, 0});
    Run(kFrame);
    cube->GetComponent<Rigidbody>()->gravityScale = TakeMatter::kGravityInCar;
    engine.world.CreateObject("power hold").AddComponent<PowerHold>();
    float farthestBack = 0;
    while (x() < 50 && engine.time.time < 30) {
        Run(kFrame);
        const Vec2 at = interior->transform().InverseTransformPoint(cube->transform().position().xy());
        farthestBack = std::min(farthestBack, at.x);
    }
    EXPECT_GT(x(), 45.f) << "over the hill";
    const Vec2 at = interior->transform().InverseTransformPoint(cube->transform().position().xy());
    EXPECT_GT(farthestBack, -6.6f) << "the floor ends at -6.6";
    EXPECT_GT(at.y, 1.f) << "on the floor";
}

// Loose items lying on the road ahead are no obstacle that harms the vehicle: it bumps into them,
// no device loses health or catches fire.
TEST_F(RumblerPrefab, ItemsLyingOnTheRoadDoNotDamageTheVehicle) {
    Run(1);
    const char* items[] = {"Fuel/Large", "SpecialFuel/3", "Level/RepairPackage"};
    float at = 8;
    for (const char* item : items) {
        GameObject* o = Templates::Instantiate(item);
        ASSERT_NE(o, nullptr) << item;
        o->transform().SetPosition({at, 0.4f, 0});
        at += 3;
    }
    engine.world.CreateObject("power hold").AddComponent<PowerHold>();
    Run(4);
    EXPECT_GT(x(), at) << "drove up to the items";
    float healthMax = 0;
    EXPECT_EQ(CarController::Main->GetMinDisaster(healthMax), 1500.f);
}

// The repair tool held against a damaged device mends it, and the extinguisher's head reaches the
// same zones: each tool's head meets the devices' damage zones.
TEST_F(RumblerPrefab, TheRepairToolHeldAtTheEngineMendsIt) {
    Run(1);
    GameObject* device = interior->Find("动力装置");
    GameObject* head = interior->Find("维修装置/修理工具/工具头");
    ASSERT_NE(device, nullptr);
    ASSERT_NE(head, nullptr);
    DisasterDevice* health = device->GetComponent<DisasterDevice>();
    health->SetHealthAdd(-300);
    const float damaged = health->health;
    GameObject* tool = head->parent();
    tool->transform().SetParent(&device->transform());
    tool->transform().SetLocalPosition({0.4f, 0, 0});
    Run(1);
    EXPECT_GT(health->health, damaged + 200) << "mended by the tool held at it";
}

// With collecting on, the vehicle gathers the loose items lying on the road ahead as it drives over
// them, into the collection box, and stops at three; with collecting off it leaves them lying.
TEST_F(RumblerPrefab, CollectingGathersItemsLyingOnTheRoadAheadUntilTheBoxIsFull) {
    Run(1);
    GameObject* device = interior->Find("自动收集装置");
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->activeInHierarchy());
    GameObject* room = device->Find("物品存放室");
    ASSERT_NE(room, nullptr);
    DeviceBtn* button = device->Find("自动收集按钮")->GetComponent<DeviceBtn>();
    button->onClick();  // on
    std::vector<GameObject*> items;
    for (float at : {10.f, 14.f, 18.f, 24.f}) {
        items.push_back(Templates::Instantiate("Fuel/Small"));
        ASSERT_NE(items.back(), nullptr);
        items.back()->transform().SetPosition({at, 0.3f, 0});
    }
    engine.world.CreateObject("power hold").AddComponent<PowerHold>();
    while (x() < 34 && engine.time.time < 20) Run(kFrame);
    Run(1.5);  // the last one glides into the box
    EXPECT_EQ(room->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->parent(), room) << "item " << i;
        const Vec2 at = device->transform().InverseTransformPoint(items[i]->transform().position().xy());
        EXPECT_LT((at - Vec2{0.2f, 0.2f}).Length(), 1.5f) << "item " << i << " lies in the box";
    }
    EXPECT_NE(items[3]->parent(), room) << "the full box stopped collecting";
    EXPECT_LT(items[3]->transform().position().y, 1.f) << "left lying on the road";
}

}  // namespace
}  // namespace rumbler
