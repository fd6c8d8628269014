// The driving level as a whole, played by the headless game on content level 1 of node 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

std::vector<std::string> EventNames(const std::filesystem::path& events) {
    return EventSends(events);
}

int CountOf(const std::filesystem::path& events, const std::string& name) {
    auto names = EventNames(events);
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

size_t FirstIndexOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

struct LevelRun {
    std::filesystem::path dir;
    RunResult run;
    nlohmann::json state;
};

// The run's events are read from dir/events.jsonl.
LevelRun PlayLevelOne(const std::string& name, const std::string& extra) {
    const auto dir = FreshDir(name);
    HeadlessRun h = RunHeadless(dir, "events", "--scene DriveCar --node 1 --seed 7 " + extra);
    return {dir, h.result, h.state};
}

TEST(DriveCarScene, StartsLevelOneWithItsStationAndFeedsAndDrivesTheVehicle) {
    LevelRun r = PlayLevelOne("drivecar-play", "--seconds 18 --input " + std::string(RUMBLER_TEST_DATA) +
                                                   "/scripts/fetch_fuel_and_drive.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    EXPECT_EQ(r.state["game"]["selectLevel"], 1);
    EXPECT_EQ(r.state["game"]["playerSetLevel"], 1);
    EXPECT_EQ(CountOf(r.dir / "events.jsonl", "终点设施_0") + CountOf(r.dir / "events.jsonl", "终点设施_1") +
                  CountOf(r.dir / "events.jsonl", "终点设施_2") + CountOf(r.dir / "events.jsonl", "终点设施_3"),
              1);
    EXPECT_EQ(CountOf(r.dir / "events.jsonl", "展示对话_进入游戏"), 1);
    // Picked up, put down, fed in, then the engine runs.
    auto names = EventNames(r.dir / "events.jsonl");
    size_t picked = FirstIndexOf(names, "玩家拿起物品"), dropped = FirstIndexOf(names, "玩家丢弃物品"),
           fuelled = FirstIndexOf(names, "添加燃料");
    ASSERT_LT(picked, dropped);
    ASSERT_LT(dropped, fuelled);
    ASSERT_LT(fuelled, names.size());
    // From the feed on, one unit of fuel burns on every driving step and every driving step
    // reports the engine (the lever reports before or after the vehicle burns within a step, so
    // the last may differ). Pushes of the lever on the empty tank before it drive nothing.
    const int driving = static_cast<int>(
        std::count(names.begin() + static_cast<long>(fuelled), names.end(), std::string("动力装置启动")));
    const int large = 1750 / 2;  // the large cube: half a tank
    EXPECT_NEAR(r.state["vehicle"]["fuelNumber"].get<int>(), large - driving, 1);
    EXPECT_GT(driving, 50);
    EXPECT_GT(r.state["vehicle"]["position"][0].get<float>(), 4.f);
    EXPECT_EQ(r.run.output.find("[error]"), std::string::npos) << r.run.output;
    std::filesystem::remove_all(r.dir);
}

// Pim leaves the vehicle by its ladder, fetches a cube, climbs back and feeds it to the vehicle.
TEST(DriveCarScene, PimLeavesByTheLadderFetchesFuelAndFeedsIt) {
    LevelRun r = PlayLevelOne("drivecar-leave", "--seconds 17.5 --input " + std::string(RUMBLER_TEST_DATA) +
                                                    "/scripts/leave_fetch_and_feed.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    auto names = EventNames(r.dir / "events.jsonl");
    size_t boarded = FirstIndexOf(names, "PlayerInTheLadder");
    size_t left = FirstIndexOf(names, "PlayerDownOutTheLadder");
    ASSERT_LT(boarded, left);
    auto after = [&](size_t from, const std::string& name) {
        return static_cast<size_t>(std::find(names.begin() + static_cast<long>(from), names.end(), name) -
                                   names.begin());
    };
    size_t outside = after(left, "PlayerOutTheCar"), picked = after(left, "玩家拿起物品");
    size_t dropped = after(picked, "玩家丢弃物品"), fuelled = after(dropped, "添加燃料");
    EXPECT_LT(outside, picked);
    EXPECT_LT(picked, dropped);
    EXPECT_LT(dropped, fuelled);
    EXPECT_LT(fuelled, names.size());
    EXPECT_GT(r.state["vehicle"]["fuelNumber"].get<int>(), 0);
    std::filesystem::remove_all(r.dir);
}

// The committed script plays level 1 the way a child would, from the empty tank to the win.
TEST(DriveCarScene, AScriptedPlayWinsLevelOne) {
    LevelRun r = PlayLevelOne("drivecar-level1",
                              "--seconds 42 --input " + std::string(RUMBLER_TEST_DATA) + "/scripts/level1_win.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    const auto events = r.dir / "events.jsonl";
    EXPECT_EQ(CountOf(events, "添加燃料"), 1);
    EXPECT_GE(CountOf(events, "展示对话_到达终点"), 1);
    EXPECT_EQ(CountOf(events, "展示对话_关卡完成"), 1);
    EXPECT_EQ(CountOf(events, "GameWin"), 1);
    EXPECT_EQ(CountOf(events, "开启惩罚"), 0);
    // The brake stopped the vehicle short of the station, and it stayed there.
    EXPECT_TRUE(r.state["vehicle"]["isBreak"].get<bool>());
    EXPECT_LT(r.state["vehicle"]["speed"].get<float>(), 0.05f);
    EXPECT_LT(r.state["vehicle"]["position"][0].get<float>(), r.state["level"]["station"][0].get<float>() - 6);
    std::map<int, nlohmann::json> nodes;
    for (const auto& l : r.state["game"]["Levels"]["levels"]) nodes[l["id"].get<int>()] = l;
    EXPECT_EQ(nodes[1]["setLevel"], 1);
    EXPECT_TRUE(nodes[2]["isOpen"].get<bool>());
    EXPECT_TRUE(nodes[8]["isOpen"].get<bool>());
    EXPECT_EQ(r.state["prefs"]["压力装置解锁"], 1);
    EXPECT_EQ(r.state["prefs"]["NextSetLevel"], 2);
    EXPECT_EQ(r.state["prefs"]["isTeach"], 1) << "winning level 1 counts the first drive as done";
    std::filesystem::remove_all(r.dir);
}

// A child's play: every step stopped and started on its own, no hop anywhere; the intake takes the
// cube put down in it, the fuel button is pressed on the way to the lever, the let-go lever lets
// the vehicle roll and the brake holds it before the station.
TEST(DriveCarScene, AChildsPlayStepByStepWinsLevelOne) {
    LevelRun r = PlayLevelOne("drivecar-level1-child",
                              "--seconds 44 --input " + std::string(RUMBLER_TEST_DATA) + "/scripts/level1_child.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    const auto names = EventNames(r.dir / "events.jsonl");
    size_t at = 0;
    for (const char* step : {"玩家拿起物品", "玩家丢弃物品", "添加燃料", "动力装置启动", "展示对话_到达终点",
                             "PlayerDownOutTheLadder", "GameWin"}) {
        const size_t next =
            static_cast<size_t>(std::find(names.begin() + static_cast<long>(at), names.end(), step) - names.begin());
        ASSERT_LT(next, names.size()) << step << " after the step before it";
        at = next;
    }
    EXPECT_EQ(CountOf(r.dir / "events.jsonl", "GameWin"), 1);
    EXPECT_TRUE(r.state["vehicle"]["isBreak"].get<bool>());
    EXPECT_LT(r.state["vehicle"]["position"][0].get<float>(), r.state["level"]["station"][0].get<float>() - 5);
    std::filesystem::remove_all(r.dir);
}

// Pushed, then let go on the level's first slopes: the lever springs back to zero at once (also
// uphill, where the vehicle pitches), the motor stops and the vehicle rolls on by itself, while
// the repair package lying on the floor stays where it lay.
TEST(DriveCarScene, ALetGoLeverStopsTheMotorAndTheVehicleRollsToAStop) {
    const std::string script = std::string(RUMBLER_TEST_DATA) + "/scripts/push_and_let_go.txt";
    LevelRun pushed = PlayLevelOne("drivecar-lever-pushed", "--seconds 15.4 --input " + script);
    LevelRun rolled = PlayLevelOne("drivecar-lever-rolled", "--seconds 19 --input " + script);
    ASSERT_EQ(pushed.run.status, 0) << pushed.run.output;
    ASSERT_EQ(rolled.run.status, 0) << rolled.run.output;
    const auto& before = pushed.state["vehicle"];
    const auto& after = rolled.state["vehicle"];
    ASSERT_TRUE(before["isDrive"].get<bool>()) << "driving while pushed";
    EXPECT_FALSE(after["isDrive"].get<bool>());
    EXPECT_NEAR(after["leverX"].get<float>(), -0.8f, 0.02f) << "back at rest";
    EXPECT_LT(after["speed"].get<float>(), before["speed"].get<float>());
    // Fuel burns only while driving: well under a second of it after the release at 15.5 s.
    EXPECT_GT(after["fuelNumber"].get<int>(), before["fuelNumber"].get<int>() - 40);
    for (const LevelRun* r : {&pushed, &rolled}) {
        const float packageX =
            r->state["level"]["package"][0].get<float>() - r->state["vehicle"]["position"][0].get<float>();
        EXPECT_NEAR(packageX, -4.3f, 0.35f) << "the package lies by the back ladder";
    }
    std::filesystem::remove_all(pushed.dir);
    std::filesystem::remove_all(rolled.dir);
}

// The road is closed at both ends: Pim walking back from the start stops at the fence, and a
// vehicle never braked stops at the rock face beyond the station; nobody falls out of the world.
TEST(DriveCarScene, NeitherPimNorTheVehicleCanLeaveTheRoad) {
    std::filesystem::path dir = FreshDir("drivecar-ends-scripts");
    { std::ofstream(dir / "back.txt") << "0.1 key A down\n"; }
    {
        std::ofstream ahead(dir / "ahead.txt");
        ahead << ReadText(std::string(RUMBLER_TEST_DATA) + "/scripts/push_and_let_go.txt");
        ahead << "15.6 key D down\n";  // pushed on to the end
    }
    LevelRun back = PlayLevelOne("drivecar-end-back", "--seconds 16 --input " + (dir / "back.txt").string());
    LevelRun ahead = PlayLevelOne("drivecar-end-ahead", "--seconds 50 --input " + (dir / "ahead.txt").string());
    ASSERT_EQ(back.run.status, 0) << back.run.output;
    ASSERT_EQ(ahead.run.status, 0) << ahead.run.output;
    EXPECT_GT(back.state["driver"]["position"][0].get<float>(), -24.f);
    EXPECT_GT(back.state["driver"]["position"][1].get<float>(), 0.f);
    EXPECT_GT(ahead.state["vehicle"]["position"][0].get<float>(), 100.f) << "drove past the station";
    EXPECT_LT(ahead.state["vehicle"]["position"][0].get<float>(), 116.f);
    EXPECT_GT(ahead.state["vehicle"]["position"][1].get<float>(), 1.f);
    EXPECT_LT(ahead.state["vehicle"]["speed"].get<float>(), 0.5f);
    for (const LevelRun* r : {&back, &ahead}) EXPECT_EQ(CountOf(r->dir / "events.jsonl", "GameOver"), 0);
    std::filesystem::remove_all(back.dir);
    std::filesystem::remove_all(ahead.dir);
    std::filesystem::remove_all(dir);
}

// Up and down held together at the back ladder: Pim neither gets on nor off (up alone climbs).
TEST(DriveCarScene, UpAndDownHeldTogetherAtALadderDoNothing) {
    struct Case {
        const char* keys;
        int boardings;
    };
    for (const Case& c : {Case{"0.9 key W down\n", 1}, Case{"0.9 key W down\n0.9 key S down\n", 0}}) {
        std::filesystem::path script = FreshDir("drivecar-ws-script") / "ws.txt";
        { std::ofstream(script) << "0.2 key D down\n0.8 key D up\n" << c.keys; }
        LevelRun r = PlayLevelOne("drivecar-ws", "--seconds 4 --input " + script.string());
        ASSERT_EQ(r.run.status, 0) << r.run.output;
        EXPECT_EQ(CountOf(r.dir / "events.jsonl", "PlayerInTheLadder"), c.boardings) << c.keys;
        std::filesystem::remove_all(r.dir);
        std::filesystem::remove_all(script.parent_path());
    }
}

// The same play with the mouse alone on the on-screen pad and buttons, as on a desktop without
// the keyboard (or a tablet with one finger).
TEST(DriveCarScene, TheMouseOnTheHudAloneWinsLevelOne) {
    LevelRun r = PlayLevelOne("drivecar-level1-mouse", "--seconds 42 --input " + std::string(RUMBLER_TEST_DATA) +
                                                           "/scripts/level1_win_mouse.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    const auto names = EventNames(r.dir / "events.jsonl");
    for (const char* step : {"添加燃料", "动力装置启动", "PlayerDownOutTheLadder", "GameWin"})
        EXPECT_LT(FirstIndexOf(names, step), names.size()) << step;
    EXPECT_TRUE(r.state["vehicle"]["isBreak"].get<bool>());
    EXPECT_EQ(r.state["prefs"]["NextSetLevel"], 2);
    std::filesystem::remove_all(r.dir);
}

// The on-screen controls work with the mouse on a desktop: the jump button and the steering
// pad move Pim just as the keys do.
TEST(DriveCarScene, TheHudControlsMovePimWithTheMouse) {
    std::filesystem::path script = FreshDir("drivecar-hud-script") / "hud.txt";
    { std::ofstream(script) << "0.5 tap 跳\n1.0 mouse 350 240 down\n2.0 mouse 350 240 up\n"; }
    LevelRun jump = PlayLevelOne("drivecar-hud-jump", "--seconds 0.6 --input " + script.string());
    ASSERT_EQ(jump.run.status, 0) << jump.run.output;
    EXPECT_GT(jump.state["driver"]["position"][1].get<float>(), 0.5f) << "in the air after the tap";
    LevelRun walk = PlayLevelOne("drivecar-hud-walk", "--seconds 2.1 --input " + script.string());
    ASSERT_EQ(walk.run.status, 0) << walk.run.output;
    const float x =
        walk.state["driver"]["position"][0].get<float>() - walk.state["vehicle"]["position"][0].get<float>();
    EXPECT_GT(x, -8.2f + 2.5f) << "walked right while the pad was held on its right";
    std::filesystem::remove_all(jump.dir);
    std::filesystem::remove_all(walk.dir);
    std::filesystem::remove_all(script.parent_path());
}

// The development build's instant-win button runs the real end of the level: the progress
// written is what a won level 1 leaves behind.
TEST(DriveCarScene, TheDevelopmentWinRecordsLevelOneAsWon) {
    std::filesystem::path script = FreshDir("drivecar-win-script") / "win.txt";
    { std::ofstream(script) << "1.0 tap winBtn\n"; }
    LevelRun r = PlayLevelOne("drivecar-win", "--dev --seconds 2 --input " + script.string());
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    std::map<int, nlohmann::json> nodes;
    for (const auto& l : r.state["game"]["Levels"]["levels"]) nodes[l["id"].get<int>()] = l;
    EXPECT_EQ(nodes[1]["setLevel"], 1);
    EXPECT_TRUE(nodes[2]["isOpen"].get<bool>());
    EXPECT_TRUE(nodes[8]["isOpen"].get<bool>());
    EXPECT_FALSE(nodes[3]["isOpen"].get<bool>());
    EXPECT_EQ(r.state["prefs"]["压力装置解锁"], 1);
    EXPECT_EQ(r.state["prefs"]["NextSetLevel"], 2);
    std::filesystem::remove_all(r.dir);
    std::filesystem::remove_all(script.parent_path());
}

}  // namespace
}  // namespace rumbler::testing
