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
#include "vehicle/car/car_controller.h"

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

}  // namespace
}  // namespace rumbler
