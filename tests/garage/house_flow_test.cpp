// The whole way from the garage to a level and back, played by the headless game from a fresh
// data folder: garage → map → node 1 → the tutorial drive, won with the committed play → the win
// button → the pressure device's showcase, tapped through → the garage, whose map now shows node 1
// done and nodes 2 and 8 open, and whose vehicle has the device → node 2; node 1 won again, now on
// the driving level, goes straight back to the garage.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

// One run with its own input, events and state files; the runs of a test share dir/data.
HeadlessRun Play(const std::filesystem::path& dir, const std::string& name, const std::string& args,
                 const std::string& script) {
    return PlayScript(dir, name, "--seed 7 " + args, script);
}

std::map<int, nlohmann::json> Nodes(const nlohmann::json& state) {
    std::map<int, nlohmann::json> nodes;
    const auto levels = nlohmann::json::parse(state["prefs"]["Levels"].get<std::string>());
    for (const auto& l : levels["levels"]) nodes[l["id"].get<int>()] = l;
    return nodes;
}

// Space hangs the key item on the vehicle, which opens the way to the map.
const char* const kHangKey = "0.2 key space down\n0.25 key space up\n";
const std::string kToNodeOne = std::string(kHangKey) + "0.5 tap BackMap\n1.0 tap LevelBtns/1\n1.5 tap GoToGame\n";

// A click every quarter second from `from` to `to` seconds at a point on the showcase's dialogue
// bubble (and, while the bubble is closed, on its confirming tap area) that is bare wall in the
// garage.
std::string ShowcaseClicks(double from, double to) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(4);
    for (double t = from; t < to; t += 0.25) out << t << " mouse 600 800 down\n" << t + 0.05 << " mouse 600 800 up\n";
    return out.str();
}

std::string WinTap(double t) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(4) << t << " tap GameWinPlane/BackBtn\n";
    return out.str();
}

// How much later node 1's level `scene` starts when reached from the garage than when it is the
// first scene, so a play of the level can be moved to start with it. With `afterTutorial`, the
// tutorial drive is won first, so node 1 leads to the driving level.
double PlayOffset(const std::filesystem::path& dir, const std::string& scene, bool afterTutorial = false) {
    std::filesystem::create_directories(dir);
    HeadlessRun direct = Play(dir, "direct", "--scene " + scene + " --node 1 --seconds 0.5", "");
    const int directStart = direct.LevelStartFrame();
    if (afterTutorial) {
        HeadlessRun win = Play(dir, "win", "--scene TeachDriveCar --node 1 --seconds 56",
                               ReadText(ScriptPath("tutorial_drive_keys.txt")));
        if (win.state.is_null() || win.state["prefs"]["isTeach"] != 1) return -1;
    }
    HeadlessRun probe = Play(dir, "probe", "--scene House --seconds 4", kToNodeOne);
    const int flowStart = probe.LevelStartFrame();
    if (directStart < 0 || flowStart <= directStart || probe.state["scene"] != scene) return -1;
    return (flowStart - directStart) / 60.0;
}

// Which send of the run was the first `name` from send `from` on, or -1.
int IndexOf(const HeadlessRun& run, const std::string& name, int from = 0) {
    const auto sends = run.Sends();
    for (size_t i = static_cast<size_t>(from); i < sends.size(); ++i)
        if (sends[i] == name) return static_cast<int>(i);
    return -1;
}

TEST(HouseFlow, FromTheGarageThroughAWonLevelBackToTheMapAndOnToTheNextNode) {
    const auto dir = FreshDir("house-flow");

    // The real run, from a fresh data folder: node 1 is the tutorial drive.
    const double offset = PlayOffset(dir / "tutorial", "TeachDriveCar");
    ASSERT_GT(offset, 0);
    const double won = 54 + offset;
    std::string script = kToNodeOne + ShiftedScript(ReadText(ScriptPath("tutorial_drive_keys.txt")), offset) +
                         WinTap(won) + ShowcaseClicks(won + 0.5, won + 11);
    HeadlessRun flow = Play(dir, "flow", "--scene House --seconds " + std::to_string(won + 13), script);
    ASSERT_EQ(flow.result.status, 0) << flow.result.output;
    EXPECT_EQ(flow.Count("GameWin"), 1);
    // The win button leads to the showcase: both dialogues shown, in order, then the garage.
    const int win = IndexOf(flow, "GameWin");
    const int first = IndexOf(flow, "展示对话_压力装置", win);
    const int followUp = IndexOf(flow, "展示对话_压力装置后续", win);
    EXPECT_GT(first, win);
    EXPECT_GT(followUp, first);
    EXPECT_EQ(flow.state["scene"], "House") << "the showcase leads back to the garage";
    EXPECT_EQ(flow.state["prefs"]["压力装置安装动画播放完毕"], 1);
    EXPECT_EQ(flow.state["prefs"]["展示对话_压力装置后续"], 1);
    const auto& inside = flow.state["garage"]["carInside"];
    for (const char* part : {"减压装置", "喷气口"})
        EXPECT_NE(std::find(inside.begin(), inside.end(), part), inside.end()) << part << " in the garage's cut-away";
    EXPECT_EQ(flow.state["garage"]["plane"], "House");
    EXPECT_EQ(flow.state["garage"]["tab"], 1) << "the garage opens on the collectibles";
    EXPECT_EQ(flow.state["garage"]["openCar"], 0);
    EXPECT_FALSE(flow.state["garage"]["backMap"].get<bool>()) << "every visit hangs the key item again";
    EXPECT_EQ(flow.state["game"]["selectLevel"], 1);
    EXPECT_EQ(flow.state["prefs"]["PlayerSetLevel"], 1);
    EXPECT_EQ(flow.state["prefs"]["压力装置解锁"], 1);
    // Every change went through the loading screen, which resumes the game first.
    EXPECT_GE(flow.Count("游戏继续"), 5);
    auto nodes = Nodes(flow.state);
    EXPECT_EQ(nodes[1]["setLevel"], 1);
    EXPECT_GE(nodes[1]["machine"].get<int>(), 0);
    for (int opened : {2, 8}) {
        EXPECT_TRUE(nodes[opened]["isOpen"].get<bool>()) << opened;
        EXPECT_TRUE(nodes[opened]["animEnd"].get<bool>()) << opened << " popped in on the map of the garage";
    }
    EXPECT_FALSE(nodes[3]["isOpen"].get<bool>());

    // Node 1 won again, on the driving level now: straight back to the garage, no showcase.
    const double driveOffset = PlayOffset(dir / "drive", "DriveCar", true);
    ASSERT_GT(driveOffset, 0);
    const double wonAgain = 42 + driveOffset;
    HeadlessRun again =
        Play(dir, "again", "--scene House --seconds " + std::to_string(wonAgain + 4),
             kToNodeOne + ShiftedScript(ReadText(ScriptPath("level1_win.txt")), driveOffset) + WinTap(wonAgain));
    ASSERT_EQ(again.result.status, 0) << again.result.output;
    EXPECT_EQ(again.Count("GameWin"), 1);
    EXPECT_EQ(IndexOf(again, "展示对话_压力装置"), -1);
    EXPECT_EQ(again.state["scene"], "House");
    EXPECT_FALSE(again.state.contains("showcase"));

    // Next visit: node 2 is played as content level 2.
    HeadlessRun next = Play(dir, "next", "--scene House --seconds 4",
                            std::string(kHangKey) + "0.5 tap BackMap\n1.0 tap LevelBtns/2\n1.5 tap GoToGame\n");
    const bool contentError = next.result.status == 2;
    if (contentError) {
        // A content level without its layout stops the run with a message that names it.
        EXPECT_NE(next.result.output.find("2"), std::string::npos) << next.result.output;
    } else {
        ASSERT_EQ(next.result.status, 0) << next.result.output;
        EXPECT_EQ(next.state["scene"], "DriveCar");
        EXPECT_EQ(next.state["game"]["selectLevel"], 2);
        EXPECT_EQ(next.state["prefs"]["PlayerSetLevel"], 2);
    }
    std::filesystem::remove_all(dir);
}

// The pause menu's "Yes" and the lost level's way out both lead to the garage.
TEST(HouseFlow, ThePauseMenuAndTheLostLevelLeadToTheGarage) {
    const auto dir = FreshDir("house-leave");
    struct Case {
        const char* name;
        const char* script;
    };
    for (const Case& c :
         {Case{"pause", "0.5 tap BackBtn\n1.0 tap BackMenuPlane/Tip/Yes\n"},
          Case{"lost", "0.5 event GameOver\n1.0 tap LosePlane/Tip/No\n1.5 tap IsLosePlane/BackHouse\n"}}) {
        std::filesystem::create_directories(dir / c.name);
        HeadlessRun r = Play(dir / c.name, c.name, "--scene DriveCar --node 1 --seconds 3", c.script);
        ASSERT_EQ(r.result.status, 0) << c.name << r.result.output;
        EXPECT_EQ(r.state["scene"], "House") << c.name;
        EXPECT_EQ(r.state["game"]["getMatters"]["getmatters"][0]["index"], 0) << c.name << ": the garage started";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing

namespace rumbler::testing {
namespace {

// With the keyboard alone: Space hangs the key item, Enter opens the map, Right chooses the first
// open node, Enter drives it; on the map Escape comes back to the garage.
TEST(HouseFlow, TheKeyboardAloneGoesFromTheGarageToTheLevelAndBack) {
    const auto dir = FreshDir("house-keys");
    auto press = [](double t, const char* key) {
        std::ostringstream s;
        s << t << " key " << key << " down\n" << t + 0.05 << " key " << key << " up\n";
        return s.str();
    };
    HeadlessRun there = Play(dir, "there", "--scene House --seconds 4",
                             press(0.3, "space") + press(0.5, "enter") + press(1.0, "right") + press(1.5, "enter"));
    ASSERT_EQ(there.result.status, 0) << there.result.output;
    EXPECT_EQ(there.state["scene"], "TeachDriveCar") << "node 1 is the tutorial drive until it is won";
    EXPECT_EQ(there.state["game"]["selectLevel"], 1);
    EXPECT_EQ(there.state["prefs"]["PlayerSetLevel"], 1);
    HeadlessRun map = Play(dir, "map", "--scene House --seconds 2", press(0.3, "space") + press(0.5, "enter"));
    ASSERT_EQ(map.result.status, 0) << map.result.output;
    EXPECT_EQ(map.state["garage"]["plane"], "Map");
    HeadlessRun back = Play(dir, "back", "--scene House --seconds 2",
                            press(0.3, "space") + press(0.5, "enter") + press(1.0, "escape"));
    ASSERT_EQ(back.result.status, 0) << back.result.output;
    EXPECT_EQ(back.state["scene"], "House");
    EXPECT_EQ(back.state["garage"]["plane"], "House");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
