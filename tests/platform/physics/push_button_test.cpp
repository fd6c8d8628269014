#include <gtest/gtest.h>

#include "platform/physics/physics_test_rig.h"
#include "platform/physics/slider_joint.h"
#include "platform/physics/spring_joint.h"

namespace rumbler::test {
namespace {

// A button cap on a slider (0.2 units of travel, downwards) with a spring holding it up.
TEST(PhysicsPushButton, ThePressedCapTravelsToItsLimitAndSpringsBackWhenReleased) {
    Engine engine;
    GameObject& frame = GameObject::Create("Frame");
    frame.AddComponent<Rigidbody>().bodyType = BodyType::Static;
    GameObject& cap = MakeBox("Cap", {0, 1}, {0.6f, 0.2f}, BodyType::Dynamic);
    auto& rb = *cap.GetComponent<Rigidbody>();
    rb.gravityScale = 0;
    auto& slider = frame.AddComponent<SliderJoint>();
    slider.connectedBody = &rb;
    slider.anchor = {0, 1};
    slider.upperTranslation = 0.2f;
    auto& spring = frame.AddComponent<SpringJoint>();
    spring.connectedBody = &rb;
    spring.anchor = {0, 2};
    spring.frequency = 3;
    spring.dampingRatio = 1;
    PhysicsSteps(5);
    ASSERT_TRUE(slider.connected() && spring.connected());
    EXPECT_NEAR(spring.distance, 1, 1e-4);

    for (int i = 0; i < 50; ++i) {
        rb.AddForce({3, -50});  // a push, slightly sideways: the slider keeps it on its axis
        PhysicsSteps(1);
    }
    EXPECT_NEAR(slider.translation(), 0.2f, 0.01f);
    EXPECT_NEAR(rb.position().y, 0.8f, 0.01f);
    EXPECT_NEAR(rb.position().x, 0, 1e-3);
    PhysicsSteps(100);
    EXPECT_NEAR(rb.position().y, 1, 0.01f);  // back at rest
}

}  // namespace
}  // namespace rumbler::test
