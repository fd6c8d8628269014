// The opening as a child meets it, played by the headless game from a fresh data folder: the title,
// the story (taps before its last picture has had its time do nothing), the guided garage (taps
// while a bubble types do not skip it), the hanging that ends the guide, and a second start.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

struct GameRun {
    RunResult result;
    std::vector<std::string> events;
    nlohmann::json state;
};

GameRun Play(const std::filesystem::path& dir, const std::string& name, const std::string& args,
             const std::string& script) {
    const auto input = dir / (name + ".txt");
    { std::ofstream(input) << script; }
    GameRun r;
    r.result =
        RunGame("--headless " + args + " --input " + input.string() + " --events " +
                (dir / (name + ".jsonl")).string() + " --state " +
                (dir / (name + ".json")).string() + " --data-dir " + (dir / "data").string());
    std::istringstream lines(ReadText(dir / (name + ".jsonl")));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            r.events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
    if (r.result.status == 0) r.state = nlohmann::json::parse(ReadText(dir / (name + ".json")));
    return r;
}

int Count(const GameRun& r, const std::string& name) {
    return static_cast<int>(std::count(r.events.begin(), r.events.end(), name));
}

using Scenes = std::vector<std::string>;

// One press at time t: "mouse" clicks the middle of the screen, "enter" and "space" press the
// key, anything else taps that UI element.
std::string Press(double t, const std::string& how) {
    std::ostringstream s;
    if (how == "mouse")
        s << t << " mouse 960 540 down\n" << t + 0.05 << " mouse 960 540 up\n";
    else if (how == "enter" || how == "space")
        s << t << " key " << how << " down\n" << t + 0.05 << " key " << how << " up\n";
    else
        s << t << " tap " << how << "\n";
    return s.str();
}

struct Way {
    const char* name;
    const char* lang;
    const char* start;  // presses the title's start button
    const char* story;  // taps the story
    const char* guide;  // taps a guide bubble
};

class OpeningFlow : public ::testing::TestWithParam<Way> {};

// Four bubbles, each typed in about 3 s at most; one more tap falls while bubble 2 types.
std::string GuideTaps(const Way& w, double from) {
    std::string s;
    for (int k = 0; k < 4; ++k) {
        s += Press(from + 4 * k, w.guide);
        if (k == 1) s += Press(from + 4.5, w.guide);
    }
    return s;
}

TEST_P(OpeningFlow, TitleStoryAndGuidedGarageThenASecondStartGoesToTheGarage) {
    const Way& w = GetParam();
    const auto dir = FreshDir(std::string("opening-") + w.name);
    std::ostringstream script;
    script << Press(1, w.start) << Press(6, w.story) << Press(10.2, w.story) << GuideTaps(w, 14.5);
    script << "31.0 event 挂上了收集品\n";
    GameRun first =
        Play(dir, "first", std::string("--lang ") + w.lang + " --seconds 33", script.str());
    ASSERT_EQ(first.result.status, 0) << first.result.output;
    EXPECT_EQ(first.state["scenesEntered"], (Scenes{"title", "StartTeachHouse"}));
    EXPECT_EQ(first.state["prefs"]["StartStoryEnd"], 1);
    EXPECT_EQ(first.state["prefs"]["PlayerSetLevel"], -1)
        << "no node counts as chosen after the story";
    EXPECT_EQ(Count(first, "TeachTalkEnd"), 4) << "every bubble typed once, none skipped";
    EXPECT_EQ(Count(first, "StartTeachChangeNextTalk"), 5) << "four bubbles, then the hand";
    EXPECT_EQ(Count(first, "展示对话_加油皮姆"), 1);
    EXPECT_TRUE(first.state["tutorial"]["bubble"]["shown"]) << "Pim is cheered on";
    EXPECT_FALSE(first.state["tutorial"].contains("guide")) << "the guide has gone";

    GameRun second =
        Play(dir, "second", std::string("--lang ") + w.lang + " --seconds 4", Press(1, w.start));
    ASSERT_EQ(second.result.status, 0) << second.result.output;
    EXPECT_EQ(second.state["scenesEntered"], (Scenes{"title", "House"}))
        << "the story is shown once";
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(MouseAndKeyboard, OpeningFlow,
                         ::testing::Values(Way{"mouse_en", "en", "Start", "mouse", "StartTeach"},
                                           Way{"keys_zh", "zh", "enter", "space", "enter"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace rumbler::testing
