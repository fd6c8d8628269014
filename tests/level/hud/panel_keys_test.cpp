// The level's panels with the keyboard alone, through the headless game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/app/events_file.h"
#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

struct KeyRun {
    RunResult run;
    std::vector<std::string> events;
    nlohmann::json state;
};

KeyRun Play(const std::string& name, const std::string& seconds, const std::string& script) {
    const auto dir = FreshDir(name);
    KeyRun r;
    r.run =
        RunGame("--headless --scene DriveCar --node 1 --seed 7 --seconds " + seconds + " --input " +
                script + " --events " + (dir / "events.jsonl").string() + " --state " +
                (dir / "state.json").string() + " --data-dir " + (dir / "data").string());
    if (r.run.status == 0) {
        r.events = EventSends(dir / "events.jsonl");
        r.state = nlohmann::json::parse(ReadText(dir / "state.json"));
    }
    std::filesystem::remove_all(dir);
    return r;
}

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

TEST(PanelKeys, EscapeOpensAndClosesThePauseMenuAndEnterKeepsPlaying) {
    KeyRun r =
        Play("panel-keys-pause", "5", std::string(RUMBLER_TEST_DATA) + "/scripts/panel_keys.txt");
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    EXPECT_EQ(Count(r.events, "游戏暂停"), 2);
    EXPECT_EQ(Count(r.events, "游戏继续"), 3) << "at the start, and closed twice";
    EXPECT_EQ(r.state["scene"], "DriveCar") << "neither key leaves the level";
}

TEST(PanelKeys, EnterOnTheWinPanelPressesItsPlayButton) {
    const auto dir = FreshDir("panel-keys-win-script");
    const auto script = dir / "win_then_enter.txt";
    {
        std::ofstream out(script);
        out << ReadText(std::string(RUMBLER_TEST_DATA) + "/scripts/level1_child.txt")
            << "\n44.0 key Enter down\n44.1 key Enter up\n";
    }
    KeyRun r = Play("panel-keys-win", "47", script.string());
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.run.status, 0) << r.run.output;
    EXPECT_EQ(Count(r.events, "GameWin"), 1);
    EXPECT_EQ(r.state["scene"], "ShowDeviceAnim") << "the play button leads on, to the new device's showcase";
}

}  // namespace
}  // namespace rumbler::testing
