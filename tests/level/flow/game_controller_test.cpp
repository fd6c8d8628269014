/*
 * Checks how a level starts: the tests pick a content level or node in the shared game manager,
 * build the maps under one root, add the controller and run frames. They then read back which map
 * and layout are active, which pictures are drawn and which events were sent, in order. The level
 * and the controller's pictures have to be set before the first frame, since the choice is made
 * from them as the frames run.
 */
#include "level/flow/game_controller.h"

#include "core/state/game_manager.h"
#include "level/flow/flow_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace rumbler::test {
namespace {

// A level scene's controller with three maps of fifteen layouts (child 0 unused), all inactive
// as the scene stores them.
class LevelStart : public FlowTest {
  protected:
    GameObject& root = GameObject::Create("GameController");
    // Kept outside root, because Active() takes every child of root for a map and would list an
    // active background among them.
    GameObject& background = GameObject::Create("背景");

    GameController& Build(int selectLevel) {
        GameManager::Main().selectLevel = selectLevel;
        for (int m = 0; m < 3; ++m) {
            GameObject& map = GameObject::Create("map " + std::to_string(m), &root);
            // The bound is inclusive, so a child's index is its layout number within the map:
            // level 16 is child 1 of map 1, and level 45 is child 15 of map 2.
            for (int l = 0; l <= GameController::kLevelsPerMap; ++l)
                GameObject::Create(std::to_string(l), &map).SetActive(false);
            map.SetActive(false);
        }
        auto& controller = root.AddComponent<GameController>();
        controller.backGrounds = {{"bg/forest"}, {"bg/desert"}, {"bg/snow"}};
        controller.backGroundRender = &background.AddComponent<SpriteRenderer>();
        return controller;
    }
    // "map/layout" of every active layout, and "map" alone for an active map without one.
    std::vector<std::string> Active() const {
        std::vector<std::string> out;
        for (auto& map : root.transform().children()) {
            // Layouts under an inactive map are skipped even if active themselves, so a layout
            // appears in the result only when its map was switched on too.
            if (!map->activeSelf()) continue;
            bool any = false;
            for (auto& layout : map->transform().children())
                if (layout->activeSelf()) {
                    out.push_back(map->name + "/" + layout->name);
                    any = true;
                }
            if (!any) out.push_back(map->name);
        }
        return out;
    }
};

struct LayoutCase {
    int level;
    std::vector<std::string> active;
    const char* background;
};

class LayoutChoice : public LevelStart, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutChoice, ActivatesTheMapAndLayoutOfTheContentLevel) {
    Build(GetParam().level);
    Frames(1);
    EXPECT_EQ(Active(), GetParam().active);
    EXPECT_EQ(background.GetComponent<SpriteRenderer>()->sprite, GetParam().background);
    EXPECT_EQ(sent.Count("展示对话_进入游戏"), 1) << "a missing layout does not stop the start";
}

// The levels sit on the edges of the maps: 15 is the last of map 0, 16 the first of map 1 and 45
// the last of map 2. Level 46 lies past all three, so nothing is activated and the background
// keeps no sprite.
INSTANTIATE_TEST_SUITE_P(Levels, LayoutChoice,
                         ::testing::Values(LayoutCase{1, {"map 0/1"}, "bg/forest"},
                                           LayoutCase{15, {"map 0/15"}, "bg/forest"},
                                           LayoutCase{16, {"map 1/1"}, "bg/desert"},
                                           LayoutCase{45, {"map 2/15"}, "bg/snow"}, LayoutCase{46, {}, ""}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// The pictures are listed row by row, both far pieces before both near ones, so each case has four
// entries.
struct ParallaxCase {
    int level;
    std::vector<std::string> pictures;  // per row piece; "hidden" for a hidden row
};

class ParallaxPictures : public LevelStart, public ::testing::WithParamInterface<ParallaxCase> {};

// Two rows of two pictures; the desert hides its near row, the snow map has no entry and keeps
// the scene's pictures.
TEST_P(ParallaxPictures, RowsTakeTheirMapsPictures) {
    GameObject& rows = GameObject::Create("rows");
    for (std::string row : {"far", "near"}) {
        GameObject& r = GameObject::Create(row, &rows);
        // The pieces start with a picture of their own, so a row the controller left alone can be
        // told from one that took its map's picture.
        for (int i = 0; i < 2; ++i)
            GameObject::Create(row + std::to_string(i), &r).AddComponent<SpriteRenderer>().sprite = "scene/" + row;
    }
    GameController& controller = Build(GetParam().level);
    controller.parallaxRows = Ref<GameObject>(&rows);
    // The outer list goes by map and the inner one by row. Only maps 0 and 1 have an entry, so
    // level 31, the first of map 2, finds none; the empty name for map 1's near row is what hides
    // it.
    controller.parallaxPictures = {{{"f/far"}, {"f/near"}}, {{"d/far"}, {""}}};
    Frames(1);
    std::vector<std::string> drawn;
    for (auto& row : rows.transform().children())
        for (auto& piece : row->transform().children())
            drawn.push_back(row->activeSelf() ? piece->GetComponent<SpriteRenderer>()->sprite : "hidden");
    EXPECT_EQ(drawn, GetParam().pictures);
}

INSTANTIATE_TEST_SUITE_P(Maps, ParallaxPictures,
                         ::testing::Values(ParallaxCase{1, {"f/far", "f/far", "f/near", "f/near"}},
                                           ParallaxCase{16, {"d/far", "d/far", "hidden", "hidden"}},
                                           ParallaxCase{31, {"scene/far", "scene/far", "scene/near", "scene/near"}}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// Level 5 needs child 5, but the map has only child 0, so Active() reports the map by its name
// alone. The controller also gets no backgrounds here and still has to reach the entry dialogue.
TEST_F(LevelStart, AMissingLayoutChildLeavesItsMapActiveAndGoesOn) {
    GameManager::Main().selectLevel = 5;
    GameObject& map = GameObject::Create("map 0", &root);
    GameObject::Create("0", &map).SetActive(false);
    map.SetActive(false);
    root.AddComponent<GameController>();
    Frames(1);
    EXPECT_EQ(Active(), std::vector<std::string>{"map 0"});
    EXPECT_EQ(sent.Count("展示对话_进入游戏"), 1);
}

// A nodeMachine of -1 means the node has no machine stored yet, so the drawn one is expected;
// otherwise the stored one wins over it, as 2 does over 3.
struct MachineCase {
    const char* name;
    int nodeMachine;
    int drawn;
    const char* sentVariant;
};

class EndStationVariant : public LevelStart, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(EndStationVariant, ReplayedNodesKeepTheirMachine) {
    GameManager& game = GameManager::Main();
    // The node is 7 while the content level built below is 3, so a machine looked up by content
    // level would miss the stored one.
    game.SetPlayerSetLevel(7);
    if (GetParam().nodeMachine != -1) game.levels().SetLevelMachine(7, GetParam().nodeMachine);
    game.randomMachine = GetParam().drawn;
    // Set beforehand so that the last check shows the start clearing it.
    game.isDeadForPlayer = true;
    Build(3);
    Frames(1);
    // All four variants are watched, so this also fails if a second one is sent or if the dialogue
    // comes before the station's event.
    EXPECT_EQ(sent.Order({"终点设施_0", "终点设施_1", "终点设施_2", "终点设施_3", "展示对话_进入游戏"}),
              (std::vector<std::string>{GetParam().sentVariant, "展示对话_进入游戏"}));
    EXPECT_FALSE(game.isDeadForPlayer);
}

INSTANTIATE_TEST_SUITE_P(Nodes, EndStationVariant,
                         ::testing::Values(MachineCase{"NewNode", -1, 1, "终点设施_1"},
                                           MachineCase{"ReplayedNode", 2, 3, "终点设施_2"}),
                         [](const auto& param) { return std::string(param.param.name); });

struct HelpCase {
    int level;
    const char* help;  // nullptr: none
};

class DeviceHelp : public LevelStart, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(DeviceHelp, OpensHalfASecondInOnlyForLevelsWithANewDevice) {
    Build(GetParam().level);
    const std::vector<std::string> helps{"开启牵引装置教程", "开启自动收集装置教程", "开启风帆装置教程"};
    // The two checks fall at 0.4 s and 1.0 s, on either side of the half-second delay, so a help
    // that opens too early fails as well as one that never opens.
    Seconds(0.4);
    EXPECT_TRUE(sent.Order(helps).empty());
    Seconds(0.6);
    if (GetParam().help)
        EXPECT_EQ(sent.Order(helps), std::vector<std::string>{GetParam().help});
    else
        EXPECT_TRUE(sent.Order(helps).empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, DeviceHelp,
                         ::testing::Values(HelpCase{4, "开启牵引装置教程"}, HelpCase{8, "开启自动收集装置教程"},
                                           HelpCase{10, "开启风帆装置教程"}, HelpCase{5, nullptr}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// Level 4 is used because it has a help waiting on game time. The two paused seconds are four
// times its delay, so it would open during them if the delay ran on frame time.
TEST_F(LevelStart, PauseFreezesGameTimeUntilResumed) {
    Build(4);
    Frames(1);
    auto& bus = EventSystemManager::Main();
    bus.Send("游戏暂停");
    EXPECT_EQ(engine.time.timeScale, 0);
    Seconds(2);
    EXPECT_EQ(sent.Count("开启牵引装置教程"), 0) << "the help delay stands still while paused";
    bus.Send("游戏继续");
    EXPECT_EQ(engine.time.timeScale, 1);
    // With the single frame before the pause, 0.6 s more is enough to pass the half second, and
    // the count of 1 shows the pause neither lost nor repeated the help.
    Seconds(0.6);
    EXPECT_EQ(sent.Count("开启牵引装置教程"), 1);
}

}  // namespace
}  // namespace rumbler::test
