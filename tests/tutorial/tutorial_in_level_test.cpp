// The bubble and the help overlay in the driving level, played by the headless game on level 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

struct LevelRun : HeadlessRun {
    const nlohmann::json& Bubble() const { return state["tutorial"]["bubble"]; }
    const nlohmann::json& Help() const { return state["tutorial"]["help"]; }
};

// Writes the lines of several input scripts into one, in time order.
std::filesystem::path Merged(const std::filesystem::path& dir, const std::vector<std::string>& scripts) {
    std::vector<std::pair<double, std::string>> lines;
    for (const auto& script : scripts) {
        std::istringstream in(ReadText(ScriptPath(script)));
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') lines.push_back({std::stod(line), line});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto path = dir / "input.txt";
    std::ofstream out(path);
    for (const auto& [t, line] : lines) out << line << "\n";
    return path;
}

LevelRun PlayLevelOne(const std::filesystem::path& dir, const std::string& lang, const std::string& extra) {
    return {RunHeadless(dir, "run", "--scene DriveCar --node 1 --seed 7 --lang " + lang + " " + extra)};
}

struct Language {
    const char* lang;
    const char* greeting;  // first line of the level-start dialogue
    const char* won;       // the level-complete line
    bool speaks;           // read aloud by default
};

void PrintTo(const Language& l, std::ostream* os) {
    *os << l.lang;
}

class TutorialInLevel : public ::testing::TestWithParam<Language> {};

// The greeting appears, a tap completes its first line, it is tapped through and the level goes on
// to the win, where the character speaks again. A second run on the same data shows no greeting.
TEST_P(TutorialInLevel, TheGreetingIsTappedThroughAndTheLevelGoesOnToTheWin) {
    const Language& l = GetParam();
    auto dir = FreshDir(std::string("tutorial-level-") + l.lang);
    auto input = Merged(dir, {"level1_win.txt", "level1_greeting_taps.txt"});

    LevelRun greeting = PlayLevelOne(
        dir, l.lang, "--seconds 0.8 --input " + input.string() + " --screenshot 0.8:" + (dir / "bubble.png").string());
    ASSERT_EQ(greeting.result.status, 0) << greeting.result.output;
    EXPECT_EQ(greeting.Bubble()["shown"], true);
    EXPECT_EQ(greeting.Bubble()["line"], l.greeting) << "the tap at 0.6 s shows the whole line";
    EXPECT_EQ(greeting.Bubble()["waitingForTap"], true);
    EXPECT_EQ(greeting.Bubble()["linesLeft"], 1);
    EXPECT_EQ(greeting.Bubble()["speaking"], l.speaks ? "进入游戏_1" : "");
    std::filesystem::remove_all(dir / "data");

    LevelRun closed = PlayLevelOne(dir, l.lang, "--seconds 3 --input " + input.string());
    ASSERT_EQ(closed.result.status, 0) << closed.result.output;
    EXPECT_EQ(closed.Bubble()["shown"], false);
    EXPECT_EQ(closed.Bubble()["speaking"], "");
    std::filesystem::remove_all(dir / "data");

    LevelRun won = PlayLevelOne(dir, l.lang, "--seconds 42 --input " + input.string());
    ASSERT_EQ(won.result.status, 0) << won.result.output;
    EXPECT_EQ(won.Count("GameWin"), 1);
    for (const char* key : {"进入游戏", "到达终点", "关卡完成"}) {
        EXPECT_EQ(won.state["prefs"][std::string("展示对话_") + key], 1) << key;
        for (const auto& e : won.events)
            if (e["event"] == std::string("展示对话_") + key) {
                EXPECT_EQ(e["listeners"], 1) << key;
            }
    }
    EXPECT_EQ(won.Bubble()["shown"], true);
    EXPECT_EQ(won.Bubble()["line"], l.won);
    EXPECT_EQ(won.Bubble()["speaking"], l.speaks ? "关卡完成_1" : "");

    LevelRun again = PlayLevelOne(dir, l.lang, "--seconds 0.8");
    ASSERT_EQ(again.result.status, 0) << again.result.output;
    EXPECT_EQ(again.Count("展示对话_进入游戏"), 1);
    EXPECT_EQ(again.Bubble()["shown"], false) << "the greeting shows once per installation";
    std::filesystem::remove_all(dir);
}

// The "?" button opens the home page and pauses the level; two taps on a device open its page;
// closing resumes.
TEST_P(TutorialInLevel, TheHelpButtonOpensThePagesAndPausesUntilClosed) {
    const Language& l = GetParam();
    auto dir = FreshDir(std::string("tutorial-help-") + l.lang);
    LevelRun open = PlayLevelOne(dir, l.lang, "--seconds 2.5 --input " + ScriptPath("help_pages_tour.txt"));
    ASSERT_EQ(open.result.status, 0) << open.result.output;
    EXPECT_EQ(open.Help()["open"], true);
    EXPECT_EQ(open.Help()["page"], "压力装置");
    EXPECT_EQ(open.Help()["speaking"], l.speaks ? "帮助_压力装置" : "");
    const double paused = open.state["unscaledTime"].get<double>() - open.state["time"].get<double>();
    EXPECT_NEAR(paused, 2.5 - 0.5, 0.05) << "game time stands still from the tap on \"?\" at 0.5 s";

    LevelRun closed = PlayLevelOne(dir, l.lang, "--seconds 4 --input " + ScriptPath("help_pages_tour.txt"));
    ASSERT_EQ(closed.result.status, 0) << closed.result.output;
    EXPECT_EQ(closed.Help()["open"], false);
    EXPECT_EQ(closed.Count("游戏继续"), 2) << "one as the scene loads, one on closing";
    EXPECT_NEAR(closed.state["unscaledTime"].get<double>() - closed.state["time"].get<double>(), 3.0 - 0.5, 0.05);
    std::filesystem::remove_all(dir);
}

// A device's tutorial event (sent at level starts, or when pressure, fire or health cross their
// marks) opens its page in the level and pauses it, once per installation.
TEST(TutorialInLevelEvents, EachTutorialOpensItsPageOnceAndPausesTheLevel) {
    for (const char* page : {"牵引装置", "压力装置", "灭火装置"}) {
        SCOPED_TRACE(page);
        auto dir = FreshDir(std::string("tutorial-event-") + page);
        { std::ofstream(dir / "input.txt") << "0.5 event 开启" << page << "教程\n"; }
        for (bool firstRun : {true, false}) {
            LevelRun r = PlayLevelOne(dir, "en", "--seconds 1.5 --input " + (dir / "input.txt").string());
            ASSERT_EQ(r.result.status, 0) << r.result.output;
            EXPECT_EQ(r.Help()["open"], firstRun);
            EXPECT_EQ(r.Help()["page"], firstRun ? page : "");
            EXPECT_EQ(r.state["prefs"][std::string("帮助教程_") + page], 1);
            EXPECT_NEAR(r.state["time"].get<double>(), firstRun ? 0.5 : 1.5, 0.05)
                << "paused from the moment it opened";
        }
        std::filesystem::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, TutorialInLevel,
    ::testing::Values(Language{"en", "Take it to the first maintenance station. I'll contact you later.",
                               "Excellent! You did it! Now let's move on to the next task!", true},
                      Language{"zh", "把维修包裹带到指定位置开始维修任务吧，到了地方我会在联络你的！",
                               "你做的太棒了！云杉岛在慢慢好起来！让我们继续向下一个地方出发吧！", false}),
    [](const auto& run) { return std::string(run.param.lang); });

}  // namespace
}  // namespace rumbler::testing
