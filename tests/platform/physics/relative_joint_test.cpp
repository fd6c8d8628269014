#include <gtest/gtest.h>

#include "platform/physics/physics_test_rig.h"
#include "platform/physics/relative_joint.h"

namespace rumbler::test {
namespace {

// A 20 kg lever (196 N of weight) held by a kinematic holder.
TEST(PhysicsRelativeJoint, ALeverYieldsAtOneHundredNewtonsAndHoldsAtTenThousand) {
    Engine engine;
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
    GameObject& lever = MakeBox("Lever", {0, 1}, {0.2f, 1}, BodyType::Dynamic);
    lever.GetComponent<Rigidbody>()->mass = 20;
    auto& joint = holder.AddComponent<RelativeJoint>();
    joint.connectedBody = lever.GetComponent<Rigidbody>();
    auto y = [&] { return lever.GetComponent<Rigidbody>()->position().y; };

    PhysicsSteps(100);
    ASSERT_TRUE(joint.connected());
    EXPECT_NEAR(joint.linearOffset.y, 1, 1e-4);  // taken from the poses at connection
    EXPECT_NEAR(y(), 1, 0.05f);
    EXPECT_NEAR(lever.GetComponent<Rigidbody>()->currentMass(), 20, 1e-3);

    joint.maxForce = 100;
    PhysicsSteps(50);
    EXPECT_LT(y(), 0);  // sags: the weight exceeds the limit

    joint.maxForce = 10000;
    PhysicsSteps(150);
    EXPECT_NEAR(y(), 1, 0.05f);  // pulled back to its offset and held
}

TEST(PhysicsRelativeJoint, TheHeldBodyFollowsItsHolderAtTheGivenOffset) {
    Engine engine;
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<Rigidbody>().bodyType = BodyType::Kinematic;
    GameObject& lever = MakeBox("Lever", {0, 1}, {0.2f, 1}, BodyType::Dynamic);
    auto& joint = holder.AddComponent<RelativeJoint>();
    joint.connectedBody = lever.GetComponent<Rigidbody>();
    joint.autoConfigureOffset = false;
    joint.linearOffset = {2, 0.5f};
    joint.angularOffset = 30;
    for (int i = 0; i < 100; ++i) {
        holder.transform().SetPosition({i * 0.02f, 0});  // carried by code, 1 unit per second
        PhysicsSteps(1);
    }
    EXPECT_NEAR(lever.transform().position().x, 2 + 99 * 0.02f, 0.1f);
    EXPECT_NEAR(lever.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(lever.transform().rotation(), 30, 1);
}

}  // namespace
}  // namespace rumbler::test
