// --record writes every input as a script keyed to the frame it arrived in: replaying the
// recording headless plays the same run, frame for frame, whether it was made headless from a
// script or in a window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

struct GameRun {
    RunResult result;
    std::string events, state;
};

// `video` is SDL's video driver: dummy for headless runs, offscreen for a window.
GameRun Play(const std::filesystem::path& dir, const std::string& name, const std::string& video,
             const std::string& args) {
    const auto events = dir / (name + ".jsonl"), state = dir / (name + ".json");
    GameRun r;
    r.result = RunCommand("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=" + video + " " + std::string(RUMBLER_BINARY) +
                          " --scene DriveCar --node 1 --seed 5 " + args + " --events " + events.string() + " --state " +
                          state.string() + " --data-dir " + (dir / ("data-" + name)).string());
    r.events = ReadText(events);
    // The peak memory differs from run to run; everything else in the state must not.
    auto dump = nlohmann::ordered_json::parse(ReadText(state), nullptr, false);
    if (dump.is_object()) dump.erase("peakMemoryKb");
    r.state = dump.dump(2);
    return r;
}

const std::string kWinScript = std::string(RUMBLER_TEST_DATA) + "/scripts/level1_win.txt";

TEST(InputRecording, AHeadlessRecordingReplaysTheSameWinTwice) {
    auto dir = FreshDir("record-headless");
    const auto recording = dir / "level1.rec";
    GameRun played = Play(dir, "played", "dummy",
                          "--headless --seconds 42 --input " + kWinScript + " --record " + recording.string());
    ASSERT_EQ(played.result.status, 0) << played.result.output;
    ASSERT_NE(played.events.find("\"GameWin\""), std::string::npos) << "the script wins level 1";
    const std::string rec = ReadText(recording);
    EXPECT_NE(rec.find("# Replay: rumbler --headless --scene DriveCar --node 1 --seed 5"), std::string::npos) << rec;
    EXPECT_NE(rec.find(" key d down"), std::string::npos);

    for (const char* name : {"replay1", "replay2"}) {
        GameRun replay = Play(dir, name, "dummy", "--headless --seconds 42 --input " + recording.string());
        ASSERT_EQ(replay.result.status, 0) << replay.result.output;
        EXPECT_EQ(replay.events, played.events) << name << ": every event in the same frame, GameWin included";
        EXPECT_EQ(replay.state, played.state) << name;
    }
    std::filesystem::remove_all(dir);
}

// A window on SDL's offscreen driver, fed by the script as a player's hands would be, paced to
// 1/60 s a frame while recording.
TEST(InputRecording, AWindowRecordingReplaysHeadless) {
    auto dir = FreshDir("record-window");
    const auto recording = dir / "window.rec";
    GameRun window =
        Play(dir, "window", "offscreen", "--seconds 4 --input " + kWinScript + " --record " + recording.string());
    ASSERT_EQ(window.result.status, 0) << window.result.output;
    ASSERT_NE(window.events.find("玩家拿起物品"), std::string::npos) << "Pim has picked up a cube";
    ASSERT_NE(window.events.find("PlayerInTheLadder"), std::string::npos) << "and climbs the back ladder by 4 s";
    GameRun replay =
        Play(dir, "replay", "dummy", "--headless --window 1280x720 --seconds 4 --input " + recording.string());
    ASSERT_EQ(replay.result.status, 0) << replay.result.output;
    EXPECT_EQ(replay.events, window.events);
    EXPECT_EQ(replay.state, window.state);
    std::filesystem::remove_all(dir);
}

// A controller's buttons are recorded as pad lines, not as the driver's keys they press too, so
// the replay presses each key once.
TEST(InputRecording, AControllerPlayIsRecordedAsPadLinesAndReplaysTheSameWin) {
    auto dir = FreshDir("record-pad");
    const auto recording = dir / "pad.rec";
    const std::string script = std::string(RUMBLER_TEST_DATA) + "/scripts/level1_win_pad.txt";
    GameRun played =
        Play(dir, "played", "dummy", "--headless --seconds 42 --input " + script + " --record " + recording.string());
    ASSERT_EQ(played.result.status, 0) << played.result.output;
    ASSERT_NE(played.events.find("\"GameWin\""), std::string::npos);
    const std::string rec = ReadText(recording);
    EXPECT_NE(rec.find(" pad dpright down"), std::string::npos) << rec;
    EXPECT_EQ(rec.find(" key "), std::string::npos) << rec;
    GameRun replay = Play(dir, "replay", "dummy", "--headless --seconds 42 --input " + recording.string());
    ASSERT_EQ(replay.result.status, 0) << replay.result.output;
    EXPECT_EQ(replay.events, played.events);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
