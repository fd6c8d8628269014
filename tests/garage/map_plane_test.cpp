// The map plane of the garage scene, built from its file: what each node shows, what choosing
// one records, the pop-in of newly opened nodes and where the go button leads.
#include "garage/map/map_plane.h"

#include "garage/garage_fixture.h"
#include "garage/map/level_btn.h"
#include "garage/map/set_move_pos_max.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rumbler::test {
namespace {

class MapPlaneTest : public GarageFixture {
  protected:
    // Opens node `id` with the given record values, as earlier wins would have left it.
    void SetNode(int id, int setLevel, bool animEnd = true, int machine = -1) {
        LevelProperty* node = game().levels().Find(id);
        node->isOpen = true;
        node->setLevel = setLevel;
        node->animEnd = animEnd;
        node->machine = machine;
        game().SaveLevels();
    }
    void Choose(int id) { Click("Map/Scroll View/Viewport/Map/LevelBtns/" + std::to_string(id)); }
    std::string Node(int id, const std::string& part) {
        return "Map/Scroll View/Viewport/Map/LevelBtns/" + std::to_string(id) + (part.empty() ? "" : "/" + part);
    }
    RectTransform& MapContent() { return *Find("Map/Scroll View/Viewport/Map").GetComponent<RectTransform>(); }
};

// What choosing a node hands to the driving level.
TEST_F(MapPlaneTest, ChoosingANodeRecordsItAndTheContentLevelToPlayThere) {
    struct Case {
        const char* what;
        int node, setLevel, nextSetLevel;
        int expectedLevel;
    };
    for (const Case& c : {Case{"a finished node replays its own content level", 5, 3, 7, 3},
                          Case{"an unfinished node plays the next content level", 2, 0, 4, 4}}) {
        SCOPED_TRACE(c.what);
        GameManager::ResetMainForTests();
        prefs().SetString("Levels", "");
        SetNode(c.node, c.setLevel);
        game().SetNextSetLevel(c.nextSetLevel);
        OpenGarage();
        Choose(c.node);
        EXPECT_EQ(game().selectLevel, c.expectedLevel);
        EXPECT_EQ(prefs().GetInt("PlayerSetLevel"), c.node);
        EXPECT_FALSE(game().playerInTheCar);
        EXPECT_TRUE(Find(Node(c.node, "Anim")).activeSelf());
        EXPECT_TRUE(Find("Map/GoToGame").activeSelf()) << "the go button appears once a node is chosen";
        EXPECT_EQ(prefs().GetInt("NextSetLevel"), c.nextSetLevel) << "choosing hands nothing out yet";
    }
}

TEST_F(MapPlaneTest, ALockedNodeShowsItsLockAndChoosesNothing) {
    OpenGarage();
    menu().GoToMap();
    EXPECT_TRUE(Shown(Node(3, "isLock")));
    EXPECT_FALSE(Shown(Node(1, "isLock")));
    Choose(3);
    EXPECT_EQ(prefs().GetInt("PlayerSetLevel"), 0);
    EXPECT_FALSE(Find("Map/GoToGame").activeSelf());
}

TEST_F(MapPlaneTest, AFinishedNodeShowsItsNumberAndTheMachineRepairedThere) {
    SetNode(4, 6, true, 2);
    OpenGarage();
    EXPECT_TRUE(Find(Node(4, "isDone")).activeSelf());
    EXPECT_EQ(Find(Node(4, "Text")).GetComponent<Text>()->text, "6");
    for (int m = 0; m < 4; ++m) EXPECT_EQ(Find(Node(4, "Machine/" + std::to_string(m))).activeSelf(), m == 2) << m;
    EXPECT_FALSE(Find(Node(1, "isDone")).activeSelf());
    EXPECT_EQ(Find(Node(1, "Text")).GetComponent<Text>()->text, "");
}

// Two open nodes that were never finished: the first one won takes the next content level and the
// other one is played with the one after it.
TEST_F(MapPlaneTest, TwoOpenUnfinishedNodesGetTheirContentLevelsInTheOrderTheyAreWon) {
    SetNode(1, 1);
    SetNode(2, 0);
    SetNode(8, 0);
    game().SetNextSetLevel(2);
    OpenGarage();
    Choose(8);
    EXPECT_EQ(game().selectLevel, 2);
    game().GameEnd();
    OpenGarage();
    EXPECT_EQ(Find(Node(8, "Text")).GetComponent<Text>()->text, "2");
    Choose(2);
    EXPECT_EQ(game().selectLevel, 3);
}

// A newly opened node pops in the first time the map shows it, and only then: its animEnd is
// saved before the animation runs.
TEST_F(MapPlaneTest, ANewlyOpenedNodePopsInOnce) {
    SetNode(1, 0, true);
    SetNode(2, 0, false);
    BuildSceneFromFile(engine.world, "House");
    Frames(1);
    EXPECT_TRUE(game().levels().GetLevel(2).animEnd);
    EXPECT_NE(
        prefs().GetString("Levels").find("\"id\":2,\"setLevel\":0,\"machine\":-1,\"isOpen\":true,\"animEnd\":true"),
        std::string::npos)
        << "saved at once";
    Seconds(1);
    EXPECT_EQ(Find(Node(2, "")).transform().localScale().x, 0) << "waits, unseen, while the garage shows";
    EXPECT_NEAR(Find(Node(1, "")).transform().localScale().x, 1, 1e-4) << "an old node does not pop";
    menu().GoToMap();
    Frames(2);
    EXPECT_LT(Find(Node(2, "")).transform().localScale().x, 0.5f) << "grows from nothing once the map shows";
    Seconds(0.6);
    EXPECT_NEAR(Find(Node(2, "")).transform().localScale().x, 1, 1e-4);

    OpenGarage();
    EXPECT_NEAR(Find(Node(2, "")).transform().localScale().x, 1, 1e-4) << "the second visit shows it still";
}

// The last chosen node wears the driver's head and the map opens scrolled to it; choosing another
// node moves the head. The scroll never lifts the map off its horizon.
TEST_F(MapPlaneTest, TheHeadMarksTheLastChosenNodeAndTheMapOpensThere) {
    SetNode(20, 0);
    game().SetPlayerSetLevel(20);
    OpenGarage();
    menu().GoToMap();
    EXPECT_TRUE(Shown(Node(20, "Anim")));
    const Vec2 node = Find(Node(20, "")).GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_FLOAT_EQ(MapContent().anchoredPosition.x, -node.x);
    EXPECT_FLOAT_EQ(MapContent().anchoredPosition.y, 0);
    Choose(1);
    EXPECT_FALSE(Shown(Node(20, "Anim")));
    EXPECT_TRUE(Shown(Node(1, "Anim")));
}

TEST_F(MapPlaneTest, WithoutAChoiceNoNodeWearsTheHeadAndTheMapShowsTheForestEnd) {
    OpenGarage();
    menu().GoToMap();
    for (int id = 1; id <= 45; ++id) ASSERT_FALSE(Shown(Node(id, "Anim"))) << id;
    EXPECT_FLOAT_EQ(MapContent().anchoredPosition.x, SetMovePosMax::Limit(1920));
}

// The tutorial drive is content level 1's until it has been won; while its scene does not exist
// content level 1 is played on the driving level.
TEST(MenuControllerGotoGame, LoadsTheTutorialForContentLevelOneUntilItIsWon) {
    struct Case {
        int level;
        bool teachDone, tutorialThere;
        std::string scene;
    };
    for (const Case& c : {Case{1, false, true, "TeachDriveCar"}, Case{1, true, true, "DriveCar"},
                          Case{2, false, true, "DriveCar"}, Case{1, false, false, "DriveCar"}})
        EXPECT_EQ(MenuController::GameSceneFor(c.level, c.teachDone, c.tutorialThere), c.scene)
            << c.level << " " << c.teachDone << " " << c.tutorialThere;
}

// Let go of the map beyond its limit and it glides back to the limit; the limit narrows as the
// screen widens.
TEST_F(MapPlaneTest, TheMapGlidesBackWithinItsLimitWhenTheFingerIsLifted) {
    EXPECT_FLOAT_EQ(SetMovePosMax::Limit(1920), 1800);
    EXPECT_FLOAT_EQ(SetMovePosMax::Limit(2400), 1560);
    engine.input.SetScreenSize({2400, 1080});
    OpenGarage();
    menu().GoToMap();
    Frames(2);
    struct Case {
        float from, to;
    };
    for (const Case& c : {Case{1700, 1560}, Case{-1600, -1560}, Case{1000, 1000}}) {
        MapContent().anchoredPosition = {c.from, 0};
        engine.input.BeginFrame();
        engine.input.SetMouseButton(true);
        engine.RunFrame(1.0 / 60);
        engine.input.BeginFrame();
        engine.input.SetMouseButton(false);
        engine.RunFrame(1.0 / 60);
        Seconds(0.3);
        EXPECT_NEAR(MapContent().anchoredPosition.x, c.to, 0.5f) << c.from;
    }
}

}  // namespace
}  // namespace rumbler::test
