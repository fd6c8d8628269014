// The map with the keyboard alone after a won level: the focus ring waits on the node to play
// next (never on a locked node in the middle of the screen), Enter chooses it and Enter again
// starts it.
#include <gtest/gtest.h>

#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

constexpr const char* kNodeTwo = "Canvas/Map/Scroll View/Viewport/Map/LevelBtns/2";
// Space hangs the key item, which brings the map button; Enter opens the map.
constexpr const char* kToTheMap = "0.5 key space down\n0.55 key space up\n1.5 key return down\n1.55 key return up\n";

TEST(MapKeysFlow, TheRingWaitsOnTheNextNodeAndEnterTwiceStartsIt) {
    const auto dir = FreshDir("map-keys-flow");
    HeadlessRun won = RunHeadless(
        dir, "won", "--scene DriveCar --node 1 --seed 7 --seconds 42 --input " + ScriptPath("level1_win.txt"));
    ASSERT_EQ(won.Count("GameWin"), 1) << won.result.output;

    HeadlessRun opened = PlayScript(dir, "opened", "--seed 7 --scene House --seconds 2.5", kToTheMap);
    ASSERT_EQ(opened.result.status, 0) << opened.result.output;
    EXPECT_EQ(opened.state["garage"]["plane"], "Map");
    EXPECT_EQ(opened.state["focus"]["ring"], kNodeTwo) << "node 1 is won, node 2 is the next open one";

    const std::string twice = std::string(kToTheMap) + "2.5 key return down\n2.55 key return up\n" +
                              "3.5 key return down\n3.55 key return up\n";
    HeadlessRun started = PlayScript(dir, "started", "--seed 7 --scene House --seconds 5", twice);
    ASSERT_EQ(started.result.status, 0) << started.result.output;
    EXPECT_EQ(started.state["scene"], "DriveCar");
    EXPECT_EQ(started.state["focus"]["lastPressed"], "Canvas/Map/GoToGame");
    EXPECT_EQ(started.state["prefs"]["PlayerSetLevel"], 2);
    EXPECT_EQ(started.state["game"]["selectLevel"], 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
