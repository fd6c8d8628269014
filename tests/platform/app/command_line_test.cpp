/*
 * Tests the command line at two levels. The CommandLine tests call ParseCommandLine directly and
 * look at the options or the error text, while the HeadlessRunner tests start the game through
 * RunGame and judge its exit status, its output and the files it leaves. Each file-writing test
 * works in its own FreshDir, with --data-dir pointing inside it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/app/command_line.h"
#include "platform/app/run_binary.h"

namespace rumbler {
namespace {

using rumbler::testing::FreshDir;
using rumbler::testing::ReadText;
using rumbler::testing::RunGame;

TEST(CommandLine, ParsesTheOptionsTheRunnerUses) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7", "--screenshot",
                               "0.5:a.png", "--screenshot", "1:b.png", "--window", "800x600", "--lang", "en", "--scene",
                               "DriveCar", "--node", "3"});
    // An ASSERT, because the checks below dereference optional values that may be empty after a
    // failed parse.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(*r.options.seed, 7u);
    // --screenshot may be repeated, and the entries keep their order.
    ASSERT_EQ(r.options.screenshots.size(), 2u);
    EXPECT_EQ(r.options.screenshots[1].file, "b.png");
    EXPECT_EQ(r.options.windowWidth, 800);
    EXPECT_EQ(*r.options.scene, "DriveCar");
    EXPECT_EQ(*r.options.node, 3);
}

// Every row gives a fragment that the error must contain, so the wording around it may change. The
// nan and inf rows matter because common number parsers accept those words, and nan slips through
// a range check made of "too small or too large" comparisons, both being false for it.
TEST(CommandLine, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Case& c :
         {Case{{"--bogus"}, "unknown option \"--bogus\""}, Case{{"--frames"}, "--frames needs a value"},
          Case{{"--frames", "ten"}, "--frames: \"ten\" is not a valid number"}, Case{{"--frames", "-3"}, "--frames"},
          Case{{"--window", "big"}, "--window: \"big\" is not a size"},
          Case{{"--lang", "fr"}, "--lang: \"fr\" is not zh or en"},
          Case{{"--screenshot", "soon.png"}, "is not TIME:FILE"}, Case{{"--node", "0"}, "--node"},
          Case{{"--seconds", "nan"}, "--seconds: \"nan\" is not a valid number"},
          Case{{"--seconds", "-nan"}, "--seconds: \"-nan\" is not"},
          Case{{"--seconds", "inf"}, "--seconds: \"inf\" is not"}, Case{{"--seconds", "1e39"}, "(at most 86400)"},
          Case{{"--frames", "99999999999"}, "(at most 20736000)"},
          Case{{"--screenshot", "nan:F.png"}, "is not TIME:FILE"},
          Case{{"--screenshot", "inf:F.png"}, "is not TIME:FILE"},
          Case{{"--window", "16384x16384"}, "(64x64 to 7680x4320)"}, Case{{"--window", "7681x100"}, "is not a size"},
          Case{{"--data-dir", ""}, "--data-dir: the folder name is empty"}}) {
        auto r = ParseCommandLine(c.args);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// 120 frames take 2 seconds of game time, so a headless frame counts as 1/60 second however fast
// it really runs. The 100 fixed steps mean physics ran at 50 per second.
TEST(HeadlessRunner, WritesTheStateAfterTheGivenFrames) {
    auto dir = FreshDir("state");
    auto r = RunGame("--headless --frames 120 --seed 5 --state " + (dir / "s.json").string() + " --data-dir " +
                     (dir / "data").string());
    ASSERT_EQ(r.status, 0) << r.output;
    auto state = nlohmann::json::parse(ReadText(dir / "s.json"));
    EXPECT_EQ(state["frames"], 120);
    EXPECT_NEAR(state["time"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(state["fixedSteps"], 100);
    EXPECT_TRUE(state["prefs"].is_object());
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
}

TEST(HeadlessRunner, BadInputExitsTwoWithOneClearMessageAndLeavesTheDataFolderAlone) {
    auto dir = FreshDir("bad");
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the game reads it. Its second line is the bad one, hence "script.txt:2" in the
    // expected message.
    std::ofstream(dir / "script.txt") << "0.5 key w down\n1 mouse 10 down\n";
    // Opening a fifo normally blocks until something opens the other end. The game has to
    // recognise it by its file type, or this test would hang.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::string data = " --data-dir " + (dir / "data").string();
    struct Case {
        std::string args;
        std::string message;
    };
    // /dev/zero never reaches an end, so reading it whole would not finish, and it too must be
    // refused by type. In the empty --data-dir row a valid folder follows later on the line, and
    // the empty one is still an error.
    for (const Case& c :
         {Case{"--headless --nonsense", "unknown option \"--nonsense\""},
          Case{"--headless --input " + (dir / "missing.txt").string(), "missing.txt: cannot read"},
          Case{"--headless --input " + (dir / "script.txt").string(), "script.txt:2: expected"},
          Case{"--headless --state " + (dir / "no/such/dir/s.json").string(), "cannot write"},
          Case{"--headless --input " + dir.string(), "cannot read the input script (it is a folder)"},
          Case{"--headless --input /dev/zero", "/dev/zero: cannot read the input script (not a regular file)"},
          Case{"--headless --seconds nan", "--seconds: \"nan\" is not a valid number"},
          Case{"--headless --data-dir ''", "--data-dir: the folder name is empty"},
          Case{"--headless --screenshot 0:" + dir.string(), "cannot write this file (it is a folder)"},
          Case{"--headless --screenshot 0:" + (dir / "fifo").string(), "cannot write this file (not a regular file)"},
          Case{"--headless --record " + (dir / "fifo").string(), "cannot write this file"}}) {
        auto r = RunGame(c.args + data);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The data folder must not exist even after a failure, so arguments, input scripts and
        // output paths all have to be checked before the game creates it.
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << c.args;
    }
}

// Help counts as success: status 0, unlike the 2 given for bad input.
TEST(HeadlessRunner, HelpPrintsUsage) {
    auto r = RunGame("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("--screenshot T:FILE"), std::string::npos);
}

}  // namespace
}  // namespace rumbler
