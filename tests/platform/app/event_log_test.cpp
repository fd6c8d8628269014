/*
 * Feeds hand-made sends to an EventLog and checks the JSON lines it leaves on disk. Log() covers
 * the whole path: it opens a file named after the running test, records each Send under a Time set
 * by hand, lets the log be destroyed, and parses the file through ReadLines(). The tests then look
 * at which sends fold into one line and in what order the lines stand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/event_log.h"
#include "platform/time/time.h"

namespace rumbler {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

struct Send {
    long long frame;
    const char* event;
    int listeners;
};

// Frames of 1/60 s; each send is recorded at its frame.
std::vector<nlohmann::json> Log(const std::vector<Send>& sends) {
    // One file a test: the tests of this file run side by side in separate processes.
    const auto path = std::filesystem::temp_directory_path() /
                      ("rumbler_event_log_test_" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl");
    {
        // The log has a scope of its own so that it is gone before ReadLines() opens the file;
        // read any earlier, a run still open would be missing.
        EventLog log;
        EXPECT_TRUE(log.Open(path.string()));
        Time time;
        for (const Send& s : sends) {
            time.frameCount = s.frame;
            time.unscaledTime = static_cast<double>(s.frame) / 60.0;
            log.Record(time, s.event, s.listeners);
        }
    }  // the destructor writes the runs still open
    return ReadLines(path);
}

TEST(EventLog, InterleavedRepeatsFoldIntoOneLineEachWithCountAndFirstAndLastTime) {
    std::vector<Send> sends{{0, "Start", 1}};
    for (long long f = 1; f <= 600; ++f) {  // ten seconds of two states sent every frame
        sends.push_back({f, "PlayerOutTheCar", 2});
        sends.push_back({f, "动力装置启动", 0});
        if (f == 300) sends.push_back({f, "GameWin", 3});
    }
    auto lines = Log(sends);
    // 1 + 600 + 600 + 1 = 1202 sends shrink to four lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"frame":0,"t":0.0,"event":"Start","listeners":1})"))
        << "a single send keeps the plain line";
    // GameWin was sent at frame 300, yet it stands before the two runs that began at frame 1,
    // because those are written only when they end.
    EXPECT_EQ(lines[1]["event"], "GameWin");
    EXPECT_FALSE(lines[1].contains("count"));
    EXPECT_EQ(lines[2]["event"], "PlayerOutTheCar") << "runs are written in the order they began";
    EXPECT_EQ(lines[3]["event"], "动力装置启动");
    for (int i : {2, 3}) {
        EXPECT_EQ(lines[i]["count"], 600);
        EXPECT_EQ(lines[i]["frame"], 1);
        EXPECT_EQ(lines[i]["lastFrame"], 600);
        EXPECT_DOUBLE_EQ(lines[i]["lastT"].get<double>(), 10.0);
    }
}

TEST(EventLog, AChangedListenerCountOrAPauseStartsANewRun) {
    auto lines =
        Log({{0, "Tick", 1}, {1, "Tick", 1}, {2, "Tick", 2}, {3, "Tick", 2}, {60, "Tick", 2}, {120, "Other", 0}});
    // Frames 0 and 1 have one listener, 2 and 3 have two, and 60 comes 57 frames after 3, so the
    // runs hold 2, 2, 1 and 1 sends.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["count"], 2);
    EXPECT_EQ(lines[0]["listeners"], 1);
    EXPECT_EQ(lines[1]["count"], 2);
    EXPECT_EQ(lines[1]["listeners"], 2);
    EXPECT_EQ(lines[1]["frame"], 2);
    EXPECT_EQ(lines[2]["frame"], 60) << "a second later is a send of its own";
    EXPECT_FALSE(lines[2].contains("count"));
    EXPECT_EQ(lines[3]["event"], "Other");
}

}  // namespace
}  // namespace rumbler
