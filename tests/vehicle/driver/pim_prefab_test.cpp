// Pim built from his prefab, walking and jumping on the outside ground under real physics.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/state/game_manager.h"
#include "platform/anim/armature.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/templates.h"
#include "platform/storage/prefs.h"
#include "vehicle/driver/driver_fixture.h"
#include "vehicle/driver/player_anim.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class PimPrefab : public ::testing::Test {
  protected:
    // Members are built in the order they are declared: the engine must exist before the game
    // state is reset, and both must be ready before the ground and Pim are created.
    Engine engine;
    FreshGameState fresh{engine};
    GameObject& ground = MakeGround();
    GameObject* pimObject = Templates::Instantiate("Prefab/Player/Pim");

    // Flat outside ground with its top at height 0, the lowest a level lays it.
    static GameObject& MakeGround() {
        GameObject& o = GameObject::Create("Ground");
        o.SetLayer(PlayerController::kOutsideGroundLayer);
        // The box is 1 high and centred at -0.5, which puts its top at 0. Its width of 60 reaches
        // 30 to each side, far more than the walk of about 3 units needs.
        o.transform().SetPosition({0, -0.5f, 0});
        o.AddComponent<BoxCollider>().size = {60, 1};
        return o;
    }

    void SetUp() override {
        // A failed ASSERT here ends the setup and skips the test body, so the code after it can
        // use the pointer freely.
        ASSERT_NE(pimObject, nullptr);
        pimObject->transform().SetPosition({0, 0.3f, 0});  // dropped from a little above
        Run(60);                                           // lands and settles
    }

    PlayerController& pim() const { return *pimObject->GetComponent<PlayerController>(); }
    Vec3 Pos() const { return pimObject->transform().position(); }
    // One frame with `held` down (Space counts only in the frame it goes down).
    void Frame(std::initializer_list<Key> held = {}) {
        // The new input frame has to begin before the keys are set, so that a key going down
        // counts as pressed in the frame that runs next.
        engine.input.BeginFrame();
        for (Key k : held) engine.input.SetKey(k, true);
        engine.RunFrame(kFrame);
    }
    void Run(int frames, std::initializer_list<Key> held = {}) {
        for (int i = 0; i < frames; ++i) Frame(held);
        // Keys are let go only after the last frame. Frame itself releases nothing, so a test that
        // calls it directly must release its keys before it goes on.
        engine.input.ReleaseAll();
    }
};

TEST_F(PimPrefab, FindsHisPartsAndStandsOnTheOutsideGround) {
    PlayerController& p = pim();
    ASSERT_TRUE(p.rig && p.collider && p.mainBody && p.mainHand && p.moveAnim && p.climbAnim);
    EXPECT_FALSE(p.collider->isTrigger) << "the first collider is the solid one";
    EXPECT_EQ(p.rig->bodyType, BodyType::Dynamic);
    EXPECT_EQ(p.mainHand->parent(), p.mainBody.get());
    EXPECT_TRUE(p.canjump);
    EXPECT_FALSE(p.inCar) << "touching layer 10 takes him out of the vehicle";
    EXPECT_NEAR(Pos().y, 0.05f, 0.03f) << "soles on the ground, not sunk in or floating";
    EXPECT_FALSE(p.isGameEnd) << "on ground at height 0 he is not below the world";
    EXPECT_EQ(p.moveAnim->lastAnimationName(), "1_Standby");
}

// Every animation the controller asks for exists on the armature it plays on.
TEST_F(PimPrefab, HasEveryAnimationTheControllerPlays) {
    // The values are listed by hand; a new animation is checked only once it is added here.
    for (auto anim : {PlayerSetAnim::Wait, PlayerSetAnim::Walk, PlayerSetAnim::WaitTake, PlayerSetAnim::WalkTake,
                      PlayerSetAnim::Climb}) {
        const PlayerAnimClip& clip = PlayerAnimClipOf(anim);
        // The clip itself says which of the two armatures plays it, so a climbing clip is not
        // looked for among the walking ones.
        const Armature& armature = *(clip.climb ? pim().climbAnim : pim().moveAnim).get();
        const auto& list = armature.animations;
        bool found = std::any_of(list.begin(), list.end(), [&](const auto& a) { return a.name == clip.name; });
        EXPECT_TRUE(found) << clip.name;
    }
}

TEST_F(PimPrefab, HoldingDWalksHimForwardAlongTheGround) {
    Vec3 start = Pos();
    // Height is followed in each frame, because a hop or a dip halfway would not show in the end
    // position.
    float lowest = start.y, highest = start.y;
    for (int i = 0; i < 60; ++i) {
        Frame({Key::D});
        lowest = std::min(lowest, Pos().y);
        highest = std::max(highest, Pos().y);
    }
    EXPECT_GT(Pos().x - start.x, 2.5f) << "about 3.1 units in a second";
    EXPECT_LT(Pos().x - start.x, 3.5f);
    EXPECT_NEAR(lowest, start.y, 0.05f);
    EXPECT_NEAR(highest, start.y, 0.05f);
    EXPECT_TRUE(pim().canjump);
    EXPECT_EQ(pim().mainBody->transform().localScale().x, 1) << "faces right";
    EXPECT_EQ(pim().moveAnim->lastAnimationName(), "2_run");

    // Without this, D would stay down through the 30 frames below, and he would still be running
    // when the standby animation is expected.
    engine.input.ReleaseAll();
    Run(30);
    EXPECT_EQ(pim().moveAnim->lastAnimationName(), "1_Standby");
    EXPECT_NEAR(pimObject->GetComponent<Rigidbody>()->velocity().x, 0, 0.01f) << "no drift";
}

TEST_F(PimPrefab, SpaceJumpsHimAboutOneUnitAndHeLandsOnTheGround) {
    float ground = Pos().y;
    // Space is not released afterwards, but it counts only in the frame it goes down, so the
    // frames below do not start a second jump.
    Frame({Key::Space});
    EXPECT_FALSE(pim().canjump);
    float top = ground;
    // 90 frames are 1.5 s, enough for the whole rise and fall, so the checks below see both the
    // top and the landing.
    for (int i = 0; i < 90; ++i) {
        Frame();
        top = std::max(top, Pos().y);
    }
    EXPECT_NEAR(top - ground, 1.15f, 0.1f);
    EXPECT_NEAR(Pos().y, ground, 0.05f);
    EXPECT_TRUE(pim().canjump) << "landed: may jump again";
}

}  // namespace
}  // namespace rumbler::test
