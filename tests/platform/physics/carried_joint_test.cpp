// A dynamic body joined to a kinematic parent moved by code rides along once, held by its joint.
#include <gtest/gtest.h>

#include "physics_test_rig.h"
#include "platform/physics/slider_joint.h"

namespace rumbler {
namespace {

using test::MakeBox;

struct CarrierMotion {
    const char* name;
    Vec2 velocity;  // world units per second
    float turn;     // degrees per second
};

class CarriedJoint : public ::testing::TestWithParam<CarrierMotion> {};

// As a push button rides in the vehicle's interior: it slides up to 0.6 along the carrier's x and
// a motor pulls it back to rest against the lower limit.
TEST_P(CarriedJoint, StaysWhereItsJointHoldsIt) {
    Engine engine;
    PhysicsSystem::Get().settings.gravity = {0, 0};
    GameObject& carrier = MakeBox("Carrier", {0, 0}, {4, 0.5f}, BodyType::Kinematic);
    GameObject& knob = MakeBox("Knob", {1, 1}, {0.3f, 0.3f}, BodyType::Dynamic);
    knob.SetParent(&carrier);
    auto& slider = carrier.AddComponent<SliderJoint>();
    slider.connectedBody = knob.GetComponent<Rigidbody>();
    slider.anchor = {1, 1};
    slider.axis = {1, 0};
    slider.lowerTranslation = 0;
    slider.upperTranslation = 0.6f;
    slider.useMotor = true;
    slider.motorSpeed = -1.5f;
    slider.maxMotorForce = 40;
    knob.GetComponent<Rigidbody>()->mass = 1;
    test::Steps(engine, 3);

    // Moved every physics step, as the vehicle's interior follows its driving body.
    const CarrierMotion m = GetParam();
    for (int step = 1; step <= 100; ++step) {
        const float t = step * Time::kFixedDeltaTime;
        carrier.transform().SetPosition({m.velocity * t, 0});
        carrier.transform().SetRotation(m.turn * t);
        test::PhysicsSteps(1);
        if (step <= 10) continue;  // past the start
        ASSERT_NEAR(knob.transform().localPosition().x, 1, 0.02f) << "at rest on its limit, step " << step;
        ASSERT_NEAR(knob.transform().localPosition().y, 1, 0.02f) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Motions, CarriedJoint,
                         ::testing::Values(CarrierMotion{"Driving", {9, 0}, 0}, CarrierMotion{"Climbing", {6, 2}, 10}),
                         [](const auto& motion) { return std::string(motion.param.name); });

}  // namespace
}  // namespace rumbler
