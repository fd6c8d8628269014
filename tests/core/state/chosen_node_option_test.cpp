// --node and --level from the command line: only what a player could choose is played.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/app/assets_without_level.h"
#include "platform/app/run_binary.h"

namespace rumbler::testing {
namespace {

// Played with the game's assets where content level 44 has no file.
TEST(ChosenNode, ANodeThatIsNotThereOrNotOpenIsRefusedOutsideDev) {
    const auto assetsDir = FreshDir("chosen-node-assets");
    // The game runs as a separate process and takes its asset folder from this variable, so it
    // must be set before the first RunGame and is removed at the end.
    setenv("RUMBLER_ASSETS", AssetsWithoutLevel(assetsDir, "snow", "14").c_str(), 1);
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // Node 3 exists but is closed, and --dev opens it. Level 99 does not exist, so --dev changes
    // nothing there. Level 44 is within the range of 1 to 45 and fails because its file was left
    // out above.
    for (const Case& c :
         {Case{"--node 1", 0, ""}, Case{"--node 3", 2, "--node 3: map node 3 is not open yet"},
          Case{"--node 46", 2, "--node 46: there is no map node 46 (the map has nodes 1 to 45)"},
          Case{"--node 3 --dev", 0, ""},
          Case{"--level 99", 2, "--level 99: there is no content level 99 (content levels are 1 to 45)"},
          Case{"--level 99 --dev", 2, "there is no content level 99"},
          Case{"--level 44", 2, "content level 44: level \"snow/14\" has no level file"}}) {
        // A new data folder for each row keeps progress saved by one run from opening nodes in the
        // next.
        const auto dir = FreshDir("chosen-node");
        RunResult r = RunGame(std::string("--headless --scene DriveCar --seconds 0.2 --seed 1 ") + c.args +
                              " --data-dir " + (dir / "data").string());
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        if (c.status != 0) {
            // The exit status alone would not show whether play had begun, so a refused run must
            // also lack the line written at the start.
            EXPECT_EQ(r.output.find("游戏开始"), std::string::npos) << c.args << ": refused before the level starts";
        }
        std::filesystem::remove_all(dir);
    }
    unsetenv("RUMBLER_ASSETS");
    std::filesystem::remove_all(assetsDir);
}

}  // namespace
}  // namespace rumbler::testing
