// A whole run with a game controller alone, from a fresh data folder: the title, the story, the
// garage's guide, the map, node 1 (the tutorial drive on a fresh install), won with the d-pad, X
// and B, and the win panel's play button pressed with A through the focus ring, which leads on to
// the new device's showcase.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

// Each run has a folder, and so a data folder, of its own.
HeadlessRun Play(const std::filesystem::path& dir, const std::string& args, const std::string& script) {
    return PlayScript(dir, "run", "--seed 7 " + args, script);
}

TEST(PadFlow, TheControllerAlonePlaysFromTheTitleToTheWinAndOn) {
    const auto root = FreshDir("pad-flow");
    const std::string toLevel = ReadText(ScriptPath("pad_title_to_level.txt"));
    // Where the level starts on its own and after the way there: the play is moved by the
    // difference.
    std::filesystem::create_directories(root / "direct");
    HeadlessRun direct = Play(root / "direct", "--scene TeachDriveCar --node 1 --seconds 0.5", "");
    std::filesystem::create_directories(root / "probe");
    HeadlessRun probe = Play(root / "probe", "--seconds 33", toLevel);
    ASSERT_EQ(probe.result.status, 0) << probe.result.output;
    ASSERT_EQ(probe.state["scene"], "TeachDriveCar") << "the controller reaches the tutorial drive";
    const int start = probe.LevelStartFrame(), directStart = direct.LevelStartFrame();
    ASSERT_GT(start, directStart);
    const double offset = (start - directStart) / 60.0;
    const double won = 54 + offset;

    std::ostringstream press;
    press << std::fixed << std::setprecision(4) << won << " pad a down\n" << won + 0.05 << " pad a up\n";
    std::filesystem::create_directories(root / "flow");
    HeadlessRun flow =
        Play(root / "flow", "--seconds " + std::to_string(won + 2),
             toLevel + ShiftedScript(ReadText(ScriptPath("tutorial_drive_pad.txt")), offset) + press.str());
    std::filesystem::remove_all(root);
    ASSERT_EQ(flow.result.status, 0) << flow.result.output;
    EXPECT_EQ(flow.Count("GameWin"), 1);
    EXPECT_EQ(flow.state["focus"]["lastPressed"], "GameCanvas/GameWinPlane/BackBtn")
        << "A pressed the ringed play button";
    EXPECT_EQ(flow.state["scene"], "ShowDeviceAnim");
    EXPECT_EQ(flow.state["game"]["setMatter"]["0"], 0) << "the key hung with A";
}

}  // namespace
}  // namespace rumbler::testing
