// The driving level as a whole, played by the headless game on content level 1 of node 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

int CountOf(const std::filesystem::path& events, const std::string& name) {
    std::istringstream lines(ReadText(events));
    int n = 0;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && nlohmann::json::parse(line)["event"] == name) ++n;
    return n;
}

struct LevelRun {
    std::filesystem::path dir;
    RunResult run;
    nlohmann::json state;
};

LevelRun PlayLevelOne(const std::string& name, const std::string& extra) {
    LevelRun r{FreshDir(name), {}, {}};
    r.run = RunGame("--headless --scene DriveCar --node 1 --seed 7 " + extra + " --events " +
                    (r.dir / "events.jsonl").string() + " --state " + (r.dir / "state.json").string() +
                    " --data-dir " + (r.dir / "data").string());
    if (r.run.status == 0) r.state = nlohmann::json::parse(ReadText(r.dir / "state.json"));
    return r;
}

TEST(DriveCarScene, StartsLevelOneWithItsStationAndFeedsAndDrivesTheVehicle) {
    LevelRun r = PlayLevelOne("drivecar-play", "--seconds 14 --input " + std::string(RUMBLER_TEST_DATA) +
                                                   "/scripts/fetch_fuel_and_drive.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    EXPECT_EQ(r.state["game"]["selectLevel"], 1);
    EXPECT_EQ(r.state["game"]["playerSetLevel"], 1);
    EXPECT_EQ(CountOf(r.dir / "events.jsonl", "终点设施_0") + CountOf(r.dir / "events.jsonl", "终点设施_1") +
                  CountOf(r.dir / "events.jsonl", "终点设施_2") + CountOf(r.dir / "events.jsonl", "终点设施_3"),
              1);
    EXPECT_EQ(CountOf(r.dir / "events.jsonl", "展示对话_进入游戏"), 1);
    EXPECT_EQ(CountOf(r.dir / "events.jsonl", "添加燃料"), 1);
    EXPECT_GT(CountOf(r.dir / "events.jsonl", "动力装置启动"), 50);
    EXPECT_GT(r.state["vehicle"]["position"][0].get<float>(), 4.f);
    EXPECT_EQ(r.run.output.find("[error]"), std::string::npos) << r.run.output;
    std::filesystem::remove_all(r.dir);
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
