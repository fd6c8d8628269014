#include <gtest/gtest.h>

#include "mechanisms/rope/follow_rope.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler::test {
namespace {

// The rope's end closes a tenth of the way to the driver on every physics step.
TEST(FollowRope, TrailsTheDriverATenthOfTheWayEachPhysicsStep) {
    Engine engine;
    engine.prefs = Prefs::InMemory();
    GameObject& pim = GameObject::Create("Pim");
    pim.AddComponent<PlayerController>().SetEnabled(false);
    pim.transform().SetPosition({10, 0, 0});
    GameObject& end = GameObject::Create("绳头");
    auto& follow = end.AddComponent<FollowRope>();
    engine.RunFrame(0);  // starts it without a physics step
    ASSERT_EQ(follow.parent.get(), &pim);
    follow.FixedUpdate();
    EXPECT_NEAR(end.transform().position().x, 1, 1e-5);
    follow.FixedUpdate();
    EXPECT_NEAR(end.transform().position().x, 1.9f, 1e-5);
    pim.transform().SetPosition({1.9f, 5, -2});
    follow.FixedUpdate();
    EXPECT_NEAR(end.transform().position().y, 0.5f, 1e-5);
    EXPECT_NEAR(end.transform().position().z, -0.2f, 1e-5) << "on all three axes";
}

}  // namespace
}  // namespace rumbler::test
