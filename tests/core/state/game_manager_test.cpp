/*
 * Drives the progress rules of the game manager against an in-memory store: which nodes a win
 * opens, which content level a node gets, which scene follows, and what is written back. Records
 * load on first use, and the tests compare both the live objects and the stored text. The manager
 * is a process-wide instance, so it is reset around each test; a reset that keeps the store stands
 * for a new session. Tests with damaged records also give the engine a file directory, where the
 * original text is expected to be kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace rumbler {
namespace {

// Member order and spacing matter because the result is compared with the stored string as a
// whole. Only node 1 starts open; setLevel 0 and machine -1 belong to a node not yet won.
std::string FreshLevelsText() {
    std::string s = "{\"levels\":[";
    for (int id = 1; id <= 45; ++id) {
        if (id > 1) s += ",";
        s += "{\"id\":" + std::to_string(id) +
             ",\"setLevel\":0,\"machine\":-1,\"isOpen\":" + (id == 1 ? "true" : "false") + ",\"animEnd\":false}";
    }
    return s + "]}";
}

class GameState : public ::testing::Test {
  protected:
    Engine engine;
    // The comma expression resets first and then binds the reference to the new instance. After
    // another reset inside a test this reference is out of date, so such tests call Main() again.
    GameManager& game = (GameManager::ResetMainForTests(), GameManager::Main());
    void SetUp() override { engine.prefs = Prefs::InMemory(); }
    void TearDown() override { GameManager::ResetMainForTests(); }
    Prefs& prefs() { return *engine.prefs; }
    void Win(int node) {
        game.SetPlayerSetLevel(node);
        LevelProperty p = game.levels().GetLevel(node);
        // A first win takes the next content level; a replay keeps the one recorded on the node.
        // The choice must come before GameEnd, which changes both the node and the counter.
        game.selectLevel = p.setLevel != 0 ? p.setLevel : game.nextSetLevel();
        game.GameEnd();
    }
};

TEST_F(GameState, AFreshStoreGetsTheExactRecordTexts) {
    game.levels();
    game.getMatters();
    EXPECT_EQ(prefs().GetString("Levels"), FreshLevelsText());
    EXPECT_EQ(prefs().GetString("GetMatter"), "{\"getmatters\":[]}");
    EXPECT_EQ(game.nextSetLevel(), 1);
    EXPECT_EQ(prefs().GetInt("NextSetLevel"), 1) << "reading it writes it";
    EXPECT_EQ(game.levels().GetLevel(0).id, 1) << "an unknown id answers node 1";
}

// Node 1 opens 2 and 8, and node 8 opens 9 and 12 and leaves 1 open. Content levels follow the
// order of wins rather than the node ids, so node 8 gets level 2 while NextSetLevel goes 1, 2, 3.
TEST_F(GameState, WinningNodeOneThenNodeEightAssignsContentLevelsInOrder) {
    game.randomMachine = 2;
    int collectibleSends = 0;
    GameObject& host = GameObject::Create("listener");
    EventSystemManager::Main().AddEvent(&host, "GetCollectible", [&] { ++collectibleSends; });
    Win(1);
    LevelProperty one = game.levels().GetLevel(1);
    EXPECT_EQ(one.setLevel, 1);
    EXPECT_EQ(one.machine, 2);
    EXPECT_TRUE(game.levels().GetLevel(2).isOpen);
    EXPECT_TRUE(game.levels().GetLevel(8).isOpen);
    EXPECT_FALSE(game.levels().GetLevel(3).isOpen);
    EXPECT_EQ(prefs().GetInt("压力装置解锁"), 1);
    EXPECT_EQ(prefs().GetInt("NextSetLevel"), 2);
    EXPECT_EQ(collectibleSends, 1);

    game.randomMachine = 3;
    Win(8);
    EXPECT_EQ(game.levels().GetLevel(8).setLevel, 2);
    EXPECT_EQ(prefs().GetInt("修理装置解锁"), 1);
    for (int n : {1, 9, 12}) EXPECT_TRUE(game.levels().GetLevel(n).isOpen) << n;
    EXPECT_EQ(prefs().GetInt("NextSetLevel"), 3);

    // A replay of node 1 keeps its content level and machine and does not move NextSetLevel.
    game.randomMachine = 0;
    Win(1);
    EXPECT_EQ(game.selectLevel, 1);
    EXPECT_EQ(game.levels().GetLevel(1).machine, 2);
    EXPECT_EQ(prefs().GetInt("NextSetLevel"), 3);
    // What was saved reads back the same in a new session.
    GameManager::ResetMainForTests();
    EXPECT_EQ(GameManager::Main().levels().GetLevel(8).setLevel, 2);
}

TEST_F(GameState, TheShowcasePlaysOnceThenTheGarageFollowsAnAd) {
    std::vector<std::string> scenes;
    int ads = 0;
    game.loadScene = [&](const std::string& s) { scenes.push_back(s); };
    // Calling closed at once lets whatever waits for the ad run inside the same GameEndLoadScene
    // call.
    game.showInterstitial = [&](std::function<void()> closed) {
        ++ads;
        closed();
    };
    game.selectLevel = 1;
    // Four calls give four scenes: two requests before entry both ask for ShowDeviceAnim, then
    // level 1 with its flag set and level 4 without a device both go to House, with one ad each.
    game.GameEndLoadScene();
    EXPECT_EQ(game.showDeviceAnim, ShowDeviceAnimEnum::Pressure);
    EXPECT_EQ(prefs().GetInt("压力装置安装动画播放完毕"), 0) << "asked for, not yet entered";
    game.GameEndLoadScene();  // the load failed and the button is pressed again: it asks again
    game.ShowcaseEntered();
    EXPECT_EQ(prefs().GetInt("压力装置安装动画播放完毕"), 1) << "played once it was entered";
    game.ShowcaseEntered();
    game.GameEndLoadScene();
    game.selectLevel = 4;  // no device
    game.GameEndLoadScene();
    EXPECT_EQ(scenes, (std::vector<std::string>{"ShowDeviceAnim", "ShowDeviceAnim", "House", "House"}));
    EXPECT_EQ(ads, 2);
}

TEST_F(GameState, CompletingAMapOpensTheNextOne) {
    // A nonzero content level marks a node as completed. Nodes 1 to 14 leave the first map of 15
    // one short, so node 16 must stay closed.
    for (int id = 1; id <= 14; ++id) game.levels().SetLevel(id, id);
    game.OpenNextMap();
    EXPECT_FALSE(game.levels().GetLevel(16).isOpen);
    game.levels().SetLevel(15, 15);
    game.OpenNextMap();
    EXPECT_TRUE(game.levels().GetLevel(16).isOpen);
    EXPECT_NE(prefs().GetString("Levels").find("{\"id\":16,\"setLevel\":0,\"machine\":-1,\"isOpen\":true"),
              std::string::npos)
        << "and it is saved";
    for (int id = 16; id <= 30; ++id) game.levels().SetLevel(id, id);
    game.OpenNextMap();
    EXPECT_TRUE(game.levels().GetLevel(31).isOpen);
}

TEST_F(GameState, CollectibleRecordsAddAppendAndReplace) {
    GetMatters& m = game.getMatters();
    // The first call appends index 5 with -1, the second adds 3 to give 2. Index 0 is appended
    // after it, so the saved array keeps the order 5, 0 and is not sorted.
    m.PlayerGetMatter(5, -1);
    m.PlayerGetMatter(5, 3);
    m.SetMatter(0, 1);
    EXPECT_EQ(m.GetMatterNumber(5), 2);
    EXPECT_EQ(m.GetMatterNumber(9), 0);
    EXPECT_EQ(prefs().GetString("GetMatter"), "{\"getmatters\":[]}") << "only SaveMatters saves";
    game.SaveMatters();
    EXPECT_EQ(prefs().GetString("GetMatter"),
              "{\"getmatters\":[{\"index\":5,\"number\":2},{\"index\":0,\"number\":1}]}");
    m.PlayerGetMatter(5, -2);
    game.ResetMatters();
    EXPECT_EQ(game.getMatters().GetMatterNumber(5), 2) << "unsaved changes are dropped";
}

TEST_F(GameState, UnreadableStoredRecordsAreKeptAsideAndStartFresh) {
    auto dir = std::filesystem::temp_directory_path() / ("rumbler-gm-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine.files = std::make_unique<Files>(dir);
    // One text fails to parse, the other parses but has a string where a number belongs; both must
    // take the same path, each with one kept copy and one error line.
    prefs().SetString("Levels", "{not json");
    prefs().SetString("GetMatter", "{\"getmatters\":[{\"index\":\"x\"}]}");
    Log::SetCapture(true);
    EXPECT_EQ(game.levels().levels.size(), 45u);
    EXPECT_TRUE(game.getMatters().getmatters.empty());
    EXPECT_EQ(prefs().GetString("Levels"), FreshLevelsText());
    int kept = 0;
    for (auto& f : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(f.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        kept += text == "{not json" || text.find("\"x\"") != std::string::npos;
    }
    EXPECT_EQ(kept, 2);
    auto lines = Log::TakeCapturedLines();
    Log::SetCapture(false);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.first == LogLevel::Error; }), 2);
    std::filesystem::remove_all(dir);
}

TEST_F(GameState, AWinWithoutAMapNodeLeavesTheMapAloneAndLogs) {
    Log::SetCapture(true);
    game.levels();
    // Node 0 is not on the map, so GameEnd must not hand out a content level: NextSetLevel stays
    // unwritten and reads as 0.
    game.SetPlayerSetLevel(0);
    game.selectLevel = 1;
    game.GameEnd();
    auto lines = Log::TakeCapturedLines();
    Log::SetCapture(false);
    EXPECT_EQ(prefs().GetString("Levels"), FreshLevelsText());
    EXPECT_EQ(prefs().GetInt("NextSetLevel"), 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().second.find("not a map node"), std::string::npos);
}

// Files kept beside the store in `dir`, as their texts.
std::vector<std::string> KeptCopies(const std::filesystem::path& dir) {
    std::vector<std::string> texts;
    // With an error code, a missing directory gives an empty list instead of an exception.
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(dir, ec)) {
        std::ifstream in(f.path());
        texts.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return texts;
}

TEST_F(GameState, AWinOnADamagedOrWrongTypedRecordIsKeptAndTheOriginalKeptAside) {
    // Node 1 is cut out with its trailing comma, which leaves valid JSON with 44 nodes.
    std::string without1 = FreshLevelsText();
    without1.replace(without1.find("{\"id\":1,"),
                     std::string("{\"id\":1,\"setLevel\":0,\"machine\":-1,\"isOpen\":true,\"animEnd\":false},").size(),
                     "");
    const auto dir = std::filesystem::temp_directory_path() / ("rumbler-gm-win-" + std::to_string(::getpid()));
    const struct {
        const char* name;
        // A function per case lets the record be stored as a string, an int or a float.
        void (*store)(Prefs&, const std::string&);
        std::string value;
        std::string kept;
    } cases[] = {
        {"empty object", [](Prefs& p, const std::string& v) { p.SetString("Levels", v); }, "{}", "{}"},
        {"no nodes", [](Prefs& p, const std::string& v) { p.SetString("Levels", v); }, "{\"levels\":[]}",
         "{\"levels\":[]}"},
        {"44 nodes without node 1", [](Prefs& p, const std::string& v) { p.SetString("Levels", v); }, without1,
         without1},
        {"an integer", [](Prefs& p, const std::string&) { p.SetInt("Levels", 7); }, "", "7"},
        {"a float", [](Prefs& p, const std::string&) { p.SetFloat("Levels", 0.5f); }, "", "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        GameManager::ResetMainForTests();
        engine.prefs = Prefs::InMemory();
        engine.files = std::make_unique<Files>(dir);
        c.store(prefs(), c.value);
        Log::SetCapture(true);
        GameManager& fresh = GameManager::Main();
        // Nothing reads the map before the win, so the damaged record is first met while the win
        // is being recorded, and the repair must not lose that win.
        fresh.SetPlayerSetLevel(1);
        fresh.selectLevel = 1;
        fresh.GameEnd();
        Log::SetCapture(false);
        EXPECT_EQ(fresh.levels().GetLevel(1).setLevel, 1);
        EXPECT_TRUE(fresh.levels().GetLevel(8).isOpen);
        EXPECT_NE(prefs().GetString("Levels").find("{\"id\":1,\"setLevel\":1"), std::string::npos);
        EXPECT_EQ(KeptCopies(dir), std::vector<std::string>{c.kept});
    }
    std::filesystem::remove_all(dir);
}

TEST_F(GameState, ANextContentLevelMissingOrOutOfRangeFollowsTheHighestAssignedOne) {
    // 0 reads as missing: a store whose value was kept aside as unreadable while the map has
    // progress must not hand out content level 1 again.
    for (int stored : {2147483647, -5, 47, 0}) {
        SCOPED_TRACE(stored);
        GameManager::ResetMainForTests();
        engine.prefs = Prefs::InMemory();
        GameManager& fresh = GameManager::Main();
        // Levels 1 and 2 are assigned, so the highest is 2 and each bad counter must turn into 2 +
        // 1 = 3. The stored value 2147483647 could not itself be raised by one within an int.
        fresh.levels().SetLevel(1, 1);
        fresh.levels().SetLevel(8, 2);
        prefs().SetInt("NextSetLevel", stored);
        Log::SetCapture(true);
        EXPECT_EQ(fresh.nextSetLevel(), 3);
        Log::SetCapture(false);
        EXPECT_EQ(prefs().GetInt("NextSetLevel"), 3);
    }
}

}  // namespace
}  // namespace rumbler
