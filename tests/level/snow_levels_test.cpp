// The snow mountain played through from a data folder where the forest and the desert are won:
// each content level's committed recording wins it after the snow levels before it.
#include <gtest/gtest.h>

#include <vector>

#include "level/forest_won.h"
#include "level/level_replay.h"
#include "level/snow_runs.h"

namespace rumbler::testing {
namespace {

std::filesystem::path DesertWonDir(const std::string& name) {
    const auto dir = FreshDir(name);
    SeedDesertWins(dir / "data");
    return dir;
}

class SnowLevel : public ::testing::TestWithParam<int> {};

TEST_P(SnowLevel, ItsRecordingWinsItAfterTheLevelsBefore) {
    const LevelRun& r = kSnowRuns[GetParam()];
    const size_t wonBefore = static_cast<size_t>(GetParam());
    const auto dir = FreshDir("snow-level-" + std::to_string(r.level));
    SeedSnowWins(dir / "data", wonBefore);
    Played p = Play(r, dir);
    ExpectWon(r, p);
    ExpectBroughtHome(r, p);
    // Played under the snow mountain's own sky and peaks.
    EXPECT_EQ(p.state["level"]["backdrop"]["sky"], "snow/sky");
    EXPECT_EQ(p.state["level"]["backdrop"]["rows"][0], "snow/peaks_far");
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Snow, SnowLevel, ::testing::Range(0, static_cast<int>(std::size(kSnowRuns))),
                         [](const auto& param) { return "Level" + std::to_string(kSnowRuns[param.param].level); });

// Every snow recording in order in one data folder where the forest and the desert are won: the
// map ends with the nodes the won ones open, and the snow's collectibles are counted.
TEST(SnowMap, AllItsLevelsPlayedInOrderOpenTheMapAndCountTheCollectibles) {
    const auto dir = DesertWonDir("snow-map");
    std::vector<int> won;
    for (const NodeWin& w : kForestWins) won.push_back(w.node);
    for (const NodeWin& w : kDesertWins) won.push_back(w.node);
    ExpectMapPlayedInOrder(kSnowRuns, won, dir);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
