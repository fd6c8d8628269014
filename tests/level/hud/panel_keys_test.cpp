// The level's panels with the keyboard alone, through the headless game.
#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

// Plays level node 1 with a fixed seed in a directory of its own. The directory can go before the
// checks because they read only the returned run.
HeadlessRun Play(const std::string& name, const std::string& seconds, const std::string& script) {
    const auto dir = FreshDir(name);
    HeadlessRun r =
        RunHeadless(dir, "run", "--scene DriveCar --node 1 --seed 7 --seconds " + seconds + " --input " + script);
    std::filesystem::remove_all(dir);
    return r;
}

TEST(PanelKeys, EscapeOpensAndClosesThePauseMenuAndEnterKeepsPlaying) {
    HeadlessRun r = Play("panel-keys-pause", "5", ScriptPath("panel_keys.txt"));
    ASSERT_EQ(r.result.status, 0) << r.result.output;
    EXPECT_EQ(r.Count("游戏暂停"), 2);
    EXPECT_EQ(r.Count("游戏继续"), 3) << "at the start, and closed twice";
    EXPECT_EQ(r.state["scene"], "DriveCar") << "neither key leaves the level";
}

TEST(PanelKeys, EnterOnTheWinPanelPressesItsPlayButton) {
    // A separate directory from the one Play makes and removes, since the script has to exist for
    // the whole run.
    const auto dir = FreshDir("panel-keys-win-script");
    const auto script = dir / "win_then_enter.txt";
    {
        // The inner block closes the stream, so the script is completely written before the game
        // opens it.
        std::ofstream out(script);
        // Appends an Enter press to the recorded win. The leading newline keeps it off the
        // recording's last line, and the 47 second run leaves about three seconds for the scene to
        // change.
        out << ReadText(ScriptPath("level1_child.txt")) << "\n44.0 key Enter down\n44.1 key Enter up\n";
    }
    HeadlessRun r = Play("panel-keys-win", "47", script.string());
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.result.status, 0) << r.result.output;
    EXPECT_EQ(r.Count("GameWin"), 1);
    EXPECT_EQ(r.state["scene"], "ShowDeviceAnim") << "the play button leads on, to the new device's showcase";
}

}  // namespace
}  // namespace rumbler::testing
