/*
 * Checks boarding, climbing and leaving a ladder, with the ladder handed to the driver directly
 * instead of through a trigger contact. Update reads the held key and decides on boarding and
 * stepping off, while FixedUpdate moves the driver, so the climbing tests alternate the two by
 * hand. Being on the ladder shows in several places at once: isInLadder, the collider turned into
 * a trigger, the climb animation flag and the events.
 */
#include "vehicle/driver/driver_fixture.h"
#include "vehicle/parts/ladder.h"

namespace rumbler::test {
namespace {

// A ladder standing in the level at height 2: boarding lines at 3 and 1, put down at 3.5 and 0.5.
class DriverLadder : public DriverTest {
  protected:
    // Members are initialised in the order written, so the object has to stand before the
    // reference to its Ladder component is taken. MakeLadder is static because it runs while the
    // fixture is still being built.
    GameObject& ladderObject = MakeLadder();
    Ladder& ladder = *ladderObject.GetComponent<Ladder>();
    EventCounter events{"PlayerInOutSideLadder", "PlayerUpOutTheLadder", "PlayerDownOutTheLadder"};

    static GameObject& MakeLadder() {
        GameObject& o = GameObject::Create("Ladder");
        o.transform().SetPosition({5, 2, 0});
        auto& l = o.AddComponent<Ladder>();
        l.outSideLadder = true;
        l.maxPos = 1;
        l.minPos = -1;
        l.setMaxPos = 1.5f;
        l.setMinPos = -1.5f;
        return o;
    }

    void SetUp() override {
        DriverTest::SetUp();
        pim.SetLadder(&ladder);
        // Boarding needs this flag: the UpInTheAir case clears it and stays off.
        pim.canjump = true;
    }
    // x and z differ from the ladder's 5 and 0 on purpose: boarding must pull x from 4.8 to 5 and
    // leave z at -3.
    void At(float y) { pimObject.transform().SetLocalPosition({4.8f, y, -3}); }
    bool Trigger() const { return pim.collider->isTrigger; }
};

struct BoardCase {
    const char* name;
    float y;
    Key key;
    bool canjump;
    bool onLadder;
    float placedY;  // local height afterwards
};

class Boarding : public DriverLadder, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(Boarding, GetsOnOnlyBeyondABoardingLine) {
    const BoardCase& c = GetParam();
    pim.canjump = c.canjump;
    At(c.y);
    Press(c.key);
    // No FixedUpdate follows, so the height checked below is where boarding placed him, not the
    // result of a climb.
    pim.Update();
    EXPECT_EQ(pim.isInLadder, c.onLadder);
    EXPECT_EQ(Trigger(), c.onLadder) << "solid unless climbing";
    EXPECT_FLOAT_EQ(pimObject.transform().localPosition().y, c.placedY);
    if (c.onLadder) {
        EXPECT_FLOAT_EQ(pimObject.transform().localPosition().x, 5);
        EXPECT_FLOAT_EQ(pimObject.transform().localPosition().z, -3) << "own z kept";
        EXPECT_EQ(events["PlayerInOutSideLadder"], 1);
        EXPECT_TRUE(pim.setAnimList[PlayerAnimMode::Climb]);
    }
}

// W boards from below the lower line and S from above the upper one, and the driver is set on the
// line he crossed: 0.5 becomes 1, and 3.5 becomes 3. In the refused cases his height stays as it
// was.
INSTANTIATE_TEST_SUITE_P(Driver, Boarding,
                         ::testing::Values(BoardCase{"UpFromBelowTheLowerLine", 0.5f, Key::W, true, true, 1},
                                           BoardCase{"DownFromAboveTheUpperLine", 3.5f, Key::S, true, true, 3},
                                           // W below the ladder's height but above its lower line: stays off.
                                           BoardCase{"UpBetweenTheLines", 1.5f, Key::W, true, false, 1.5f},
                                           BoardCase{"UpFromAboveTheLadder", 3.5f, Key::W, true, false, 3.5f},
                                           BoardCase{"DownFromBelowTheLadder", 0.5f, Key::S, true, false, 0.5f},
                                           BoardCase{"UpInTheAir", 0.5f, Key::W, false, false, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DriverLadder, ClimbingToTheTopStepsOffAtItsPutDownHeight) {
    At(0.5f);
    Press(Key::W);
    pim.Update();
    ASSERT_TRUE(pim.isInLadder);
    int frames = 0;
    // The frame limit turns a climb that never ends into a failed assertion instead of a hanging
    // test.
    while (pim.isInLadder && frames++ < 500) {
        pim.FixedUpdate();
        pim.Update();  // W stays held
    }
    ASSERT_FALSE(pim.isInLadder);
    EXPECT_FLOAT_EQ(pimObject.transform().localPosition().y, 3.5f);
    EXPECT_FALSE(Trigger());
    EXPECT_FALSE(pim.setAnimList[PlayerAnimMode::Climb]);
    EXPECT_EQ(events["PlayerUpOutTheLadder"], 1);
    // The followed height ends at the upper line, 3, although the driver himself is put down at
    // 3.5.
    EXPECT_NEAR(pim.groundPosY, 3, 0.05f) << "the camera followed the climb";
}

TEST_F(DriverLadder, ClimbingDownStepsOffAtTheBottom) {
    At(3.5f);
    Press(Key::S);
    pim.Update();
    for (int i = 0; i < 500 && pim.isInLadder; ++i) {
        pim.FixedUpdate();
        pim.Update();
    }
    EXPECT_FLOAT_EQ(pimObject.transform().localPosition().y, 0.5f);
    EXPECT_EQ(events["PlayerDownOutTheLadder"], 1);
}

TEST_F(DriverLadder, OnTheLadderGravityDoesNotPull) {
    At(0.5f);
    Press(Key::W);
    pim.Update();
    ReleaseKeys();
    // This Update sees no key held, so the steps below test resting on the ladder and not
    // climbing.
    pim.Update();
    float y = pimObject.transform().localPosition().y;
    for (int i = 0; i < 10; ++i) pim.FixedUpdate();
    EXPECT_FLOAT_EQ(pimObject.transform().localPosition().y, y);
}

TEST_F(DriverLadder, ACarriedThingIsHiddenWhileClimbing) {
    GameObject& hand = *pimObject.Find("Body/Hand");
    GameObject& cube = AddChild(hand, "cube");
    At(0.5f);
    Press(Key::W);
    pim.Update();
    // Asks for visibility through the parents, so it holds whether the cube itself or the hand
    // above it is switched off.
    EXPECT_FALSE(cube.activeInHierarchy());
    for (int i = 0; i < 500 && pim.isInLadder; ++i) {
        pim.FixedUpdate();
        pim.Update();
    }
    EXPECT_TRUE(cube.activeInHierarchy());
}

TEST_F(DriverLadder, LeavingAnotherLadderKeepsTheOneInReach) {
    GameObject& other = GameObject::Create("Other");
    Ladder& second = other.AddComponent<Ladder>();
    // RemoveLadder must compare before it clears: when two ladders overlap, leaving one may be
    // reported while the other is still in reach.
    pim.RemoveLadder(&second);
    EXPECT_EQ(pim.ladder.get(), &ladder);
    pim.RemoveLadder(&ladder);
    EXPECT_FALSE(pim.ladder);
}

}  // namespace
}  // namespace rumbler::test
