/*
 * Checks which animation the driver gets, first through ChoosePlayerAnim alone and then on the
 * hand-built driver of DriverTest. There a key press leads to a walk request, the request to a
 * clip, and the clip to the scale and pace of the two armatures.
 */
#include "vehicle/driver/player_anim.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {
namespace {

TEST(PlayerAnimChoice, ClimbWinsOverWalkAndCarryingPicksTheGoodsVariant) {
    struct Case {
        bool walk, climb, carrying;
        PlayerSetAnim expected;
    };
    const Case cases[] = {
        {false, false, false, PlayerSetAnim::Wait},    {true, false, false, PlayerSetAnim::Walk},
        {false, false, true, PlayerSetAnim::WaitTake}, {true, false, true, PlayerSetAnim::WalkTake},
        {true, true, true, PlayerSetAnim::Climb},      {false, true, false, PlayerSetAnim::Climb},
    };
    // Wait is requested in each case, as the fallback that walking and climbing must override.
    for (const Case& c : cases) {
        PlayerAnimRequests requests{
            {PlayerAnimMode::Wait, true}, {PlayerAnimMode::Walk, c.walk}, {PlayerAnimMode::Climb, c.climb}};
        EXPECT_EQ(ChoosePlayerAnim(requests, c.carrying), c.expected)
            << "walk " << c.walk << " climb " << c.climb << " carrying " << c.carrying;
    }
}

using DriverAnimation = DriverTest;

TEST_F(DriverAnimation, RunningShowsTheWalkArmatureAtItsScaleAndPace) {
    auto& move = *pimObject.Find("Body/MoveAnim")->GetComponent<Armature>();
    auto& climb = *pimObject.Find("Body/ClimbAnim")->GetComponent<Armature>();
    // The hand-built armature has no clips, so the one expected to play is added first.
    move.animations = {{.name = "2_run"}};
    Press(Key::D);
    // The first Update only leaves the walk request behind; the second one acts on it.
    pim.Update();  // the animation is chosen before walking asks for it
    pim.Update();
    EXPECT_FLOAT_EQ(move.transform().localScale().x, 0.36f);
    EXPECT_FLOAT_EQ(climb.transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(move.timeScale, 3);
    EXPECT_EQ(move.lastAnimationName(), "2_run");
}

}  // namespace
}  // namespace rumbler::test
