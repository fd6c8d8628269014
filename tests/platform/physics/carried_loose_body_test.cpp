// A loose dynamic body lying on a kinematic parent moved by code (an item on the vehicle's floor)
// stays where it lies while the parent speeds up, brakes and tilts.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_rig.h"

namespace rumbler {
namespace {

using test::MakeBox;

TEST(CarriedLooseBody, StaysPutOnAFloorThatSpeedsUpBrakesAndTilts) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, -9.81f};
    GameObject& floor = MakeBox("Floor", {0, 0}, {12, 0.5f}, BodyType::Kinematic);
    GameObject& item = MakeBox("Item", {-3, 0.61f}, {0.7f, 0.7f}, BodyType::Dynamic);
    item.SetParent(&floor);
    item.GetComponent<Rigidbody>()->gravityScale = 10;
    test::Steps(engine, 30);
    const Vec3 rest = item.transform().localPosition();

    // 2 s speeding up to 10 units per second, 1 s at speed tilting up to 10 degrees and back (as
    // over a hill's crest), 1 s braking.
    float x = 0, v = 0;
    for (int step = 1; step <= 200; ++step) {
        const float dt = static_cast<float>(Time::kFixedDeltaTime);
        v += step <= 100 ? 5 * dt : step > 150 ? -10 * dt : 0;
        x += v * dt;
        const int intoHill = step - 100;
        const float tilt = intoHill > 0 && intoHill <= 50 ? 10.f * (1 - std::abs(intoHill - 25) / 25.f) : 0.f;
        floor.transform().SetPosition({x, 0});
        floor.transform().SetRotation(tilt);
        test::PhysicsSteps(1);
    }
    EXPECT_NEAR(item.transform().localPosition().x, rest.x, 0.1f);
    EXPECT_NEAR(item.transform().localPosition().y, rest.y, 0.1f);
}

}  // namespace
}  // namespace rumbler
