// A whole run with a game controller alone, from a fresh data folder: the title, the story, the
// garage's guide, the map, node 1 (the tutorial drive on a fresh install), won with the d-pad, X
// and B, and the win panel's play button pressed with A through the focus ring, which leads on to
// the new device's showcase.
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/events_file.h"
#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

struct PadRun {
    RunResult result;
    std::vector<nlohmann::json> events;
    nlohmann::json state;
};

PadRun Play(const std::filesystem::path& dir, const std::string& args, const std::string& script) {
    const auto input = dir / "input.txt";
    { std::ofstream(input) << script; }
    PadRun r;
    r.result = RunGame("--headless --seed 7 " + args + " --input " + input.string() + " --events " +
                       (dir / "events.jsonl").string() + " --state " +
                       (dir / "state.json").string() + " --data-dir " + (dir / "data").string());
    if (r.result.status != 0) return r;
    r.events = EventLines(dir / "events.jsonl");
    r.state = nlohmann::json::parse(ReadText(dir / "state.json"));
    return r;
}

// The frame a driving level started in: it announces its end-station machine then.
int LevelStart(const std::vector<nlohmann::json>& events) {
    for (const auto& e : events)
        if (e["event"].get<std::string>().starts_with("终点设施_")) return e["frame"].get<int>();
    return -1;
}

int Count(const std::vector<nlohmann::json>& events, const std::string& name) {
    int n = 0;
    for (const auto& e : events) n += e["event"] == name ? SendsOf(e) : 0;
    return n;
}

// The lines of a script with every time moved by `offset` seconds.
std::string Shifted(const std::string& text, double offset) {
    std::istringstream lines(text);
    std::ostringstream out;
    out << std::fixed << std::setprecision(4);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        double t = 0;
        words >> t;
        std::string rest;
        std::getline(words, rest);
        out << t + offset << rest << "\n";
    }
    return out.str();
}

std::string Script(const std::string& name) {
    return ReadText(std::string(RUMBLER_TEST_DATA) + "/scripts/" + name);
}

TEST(PadFlow, TheControllerAlonePlaysFromTheTitleToTheWinAndOn) {
    const auto root = FreshDir("pad-flow");
    const std::string toLevel = Script("pad_title_to_level.txt");
    // Where the level starts on its own and after the way there: the play is moved by the
    // difference.
    std::filesystem::create_directories(root / "direct");
    PadRun direct = Play(root / "direct", "--scene TeachDriveCar --node 1 --seconds 0.5", "");
    std::filesystem::create_directories(root / "probe");
    PadRun probe = Play(root / "probe", "--seconds 33", toLevel);
    ASSERT_EQ(probe.result.status, 0) << probe.result.output;
    ASSERT_EQ(probe.state["scene"], "TeachDriveCar") << "the controller reaches the tutorial drive";
    const int start = LevelStart(probe.events), directStart = LevelStart(direct.events);
    ASSERT_GT(start, directStart);
    const double offset = (start - directStart) / 60.0;
    const double won = 54 + offset;

    std::ostringstream press;
    press << std::fixed << std::setprecision(4) << won << " pad a down\n"
          << won + 0.05 << " pad a up\n";
    std::filesystem::create_directories(root / "flow");
    PadRun flow = Play(root / "flow", "--seconds " + std::to_string(won + 2),
                       toLevel + Shifted(Script("tutorial_drive_pad.txt"), offset) + press.str());
    std::filesystem::remove_all(root);
    ASSERT_EQ(flow.result.status, 0) << flow.result.output;
    EXPECT_EQ(Count(flow.events, "GameWin"), 1);
    EXPECT_EQ(flow.state["focus"]["lastPressed"], "GameCanvas/GameWinPlane/BackBtn")
        << "A pressed the ringed play button";
    EXPECT_EQ(flow.state["scene"], "ShowDeviceAnim");
    EXPECT_EQ(flow.state["game"]["setMatter"]["0"], 0) << "the key hung with A";
}

}  // namespace
}  // namespace rumbler::testing
