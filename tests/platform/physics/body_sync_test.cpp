#include <gtest/gtest.h>

#include "platform/physics/physics_test_rig.h"
#include "platform/physics/wheel_joint.h"

namespace rumbler::test {
namespace {

TEST(PhysicsBodySync, ADynamicBodyWritesItsWorldPoseToItsObjectUnderAParent) {
    Engine engine;
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({10, 0});
    holder.transform().SetRotation(90);
    GameObject& ball = GameObject::Create("Ball", &holder);
    ball.transform().SetLocalPosition({0, 0});
    ball.AddComponent<Rigidbody>().SetVelocity({0, 0});
    ball.AddComponent<CircleCollider>();
    PhysicsSteps(25);  // half a second of free fall
    EXPECT_NEAR(ball.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(ball.transform().position().y, -0.5f * 9.81f * 0.25f, 0.05f);
    EXPECT_NEAR(ball.transform().localPosition().x, ball.transform().position().y, 1e-4);  // parent turned 90°
}

class CarriedBody : public ::testing::TestWithParam<BodyType> {};

// An item re-parented onto a transporter moved by code (as a tween moves it) rides along.
TEST_P(CarriedBody, StaysInPlaceRelativeToAParentMovedByCode) {
    Engine engine;
    GameObject& car = MakeBox("Transporter", {0, 0}, {3, 0.5f}, BodyType::Kinematic);
    GameObject& item = MakeBox("Item", {5, 2}, {0.5f, 0.5f}, GetParam());
    auto* rb = item.GetComponent<Rigidbody>();
    rb->gravityScale = 0;
    Steps(engine, 5);
    item.SetParent(&car);
    item.transform().SetLocalPosition({0.5f, 1});
    for (int frame = 1; frame <= 120; ++frame) {
        car.transform().SetPosition({frame * 0.05f, 0});  // 3 units per second
        engine.RunFrame(1.0 / 60);
        ASSERT_NEAR(item.transform().localPosition().x, 0.5f, 1e-3) << "frame " << frame;
        ASSERT_NEAR(item.transform().localPosition().y, 1, 1e-3) << "frame " << frame;
    }
    EXPECT_NEAR(rb->position().x, 6.5f, 0.1f);
    EXPECT_LT(rb->velocity().Length(), 3.5f);  // at most the carrier's speed, nothing explosive
    item.SetParent(nullptr);
    Steps(engine, 30);
    EXPECT_LT(rb->velocity().Length(), 3.5f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CarriedBody, ::testing::Values(BodyType::Kinematic, BodyType::Dynamic));

TEST(PhysicsBodySync, AKinematicBodyMovedByCodeReachesThePoseThroughVelocityAndPushes) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& pusher = MakeBox("Pusher", {0, 0}, {1, 1}, BodyType::Kinematic);
    GameObject& box = MakeBox("Box", {1.5f, 0}, {1, 1}, BodyType::Dynamic);
    PhysicsSteps(1);
    pusher.transform().SetPosition({0.2f, 0});
    PhysicsSteps(1);
    EXPECT_NEAR(pusher.GetComponent<Rigidbody>()->velocity().x, 10, 1e-3);  // 0.2 units in 0.02 s
    EXPECT_NEAR(pusher.transform().position().x, 0.2f, 1e-4);
    for (int i = 2; i < 20; ++i) {
        pusher.transform().SetPosition({0.2f * i, 0});
        PhysicsSteps(1);
    }
    PhysicsSteps(1);
    EXPECT_NEAR(pusher.GetComponent<Rigidbody>()->velocity().x, 0, 1e-4);  // stopped with its object
    EXPECT_GT(box.transform().position().x, 4.2f);                         // pushed ahead, not passed through
}

// Two identical runs of a car on a bumpy road with falling boxes give identical poses.
TEST(PhysicsDeterminism, TwoIdenticalRunsGiveIdenticalPositions) {
    auto run = [] {
        Engine engine;
        std::vector<Vec2> hill;
        for (int i = 0; i <= 200; ++i) hill.push_back({i * 0.5f - 20, 0.3f * std::sin(i * 0.7f)});
        GameObject::Create("Ground").AddComponent<EdgeCollider>().points = hill;
        GameObject& car = MakeBox("Car", {0, 1.2f}, {2, 0.5f}, BodyType::Dynamic);
        for (float x : {-0.7f, 0.7f}) {
            GameObject& wheel = GameObject::Create("Wheel");
            wheel.transform().SetPosition({x, 0.7f});
            wheel.AddComponent<Rigidbody>();
            wheel.AddComponent<CircleCollider>().radius = 0.3f;
            auto& joint = car.AddComponent<WheelJoint>();
            joint.connectedBody = wheel.GetComponent<Rigidbody>();
            joint.anchor = {x, -0.5f};
            joint.useMotor = true;
            joint.motorSpeed = 600;
        }
        for (int i = 0; i < 10; ++i) MakeBox("Crate", {i * 1.5f + 3, 2.f + i}, {0.4f, 0.4f}, BodyType::Dynamic);
        Steps(engine, 300);
        std::vector<float> poses;
        for (auto* rb : engine.world.FindComponents<Rigidbody>()) {
            poses.push_back(rb->position().x);
            poses.push_back(rb->position().y);
            poses.push_back(rb->rotation());
        }
        return poses;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    EXPECT_GT(first.at(0), 5);  // the car did drive
}

}  // namespace
}  // namespace rumbler::test

namespace rumbler::test {
namespace {

// Presses its object into the ground every physics step, as the driver's own gravity does;
// the contact pushes it back up in the step.
class PressesDown : public Component {
  public:
    void FixedUpdate() override {
        Vec3 p = transform().localPosition();
        transform().SetLocalPosition({p.x, p.y - 0.0125f, p.z});
    }
};

// Something held by a walker standing on the ground (a carried item) keeps its place in his
// hand: the kinematic item follows the hand and is not written back to where the walker was
// before the ground pushed him up.
TEST(PhysicsBodySync, AKinematicChildOfABodyPushedBackEachStepKeepsItsPlace) {
    Engine engine;
    MakeGround(0);
    GameObject& walker = MakeBox("Walker", {0, 0.5f}, {0.5f, 1}, BodyType::Dynamic);
    walker.GetComponent<Rigidbody>()->gravityScale = 0;
    walker.AddComponent<PressesDown>();
    GameObject& item = MakeBox("Item", {3, 3}, {0.3f, 0.3f}, BodyType::Dynamic);
    Steps(engine, 30);  // the item falls and lies on the ground
    item.GetComponent<Rigidbody>()->bodyType = BodyType::Kinematic;
    item.GetComponent<Collider>()->SetEnabled(false);
    item.SetParent(&walker);
    item.transform().SetLocalPosition({0.6f, 0.6f});
    Steps(engine, 120);
    EXPECT_NEAR(item.transform().localPosition().x, 0.6f, 1e-3);
    EXPECT_NEAR(item.transform().localPosition().y, 0.6f, 1e-3);
}

}  // namespace
}  // namespace rumbler::test
