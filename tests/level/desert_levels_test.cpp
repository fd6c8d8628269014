// The desert map played through from a data folder where the forest is won: each content level's
// committed recording wins it after the desert levels before it.
#include <gtest/gtest.h>

#include <vector>

#include "level/desert_runs.h"
#include "level/forest_won.h"
#include "level/level_replay.h"

namespace rumbler::testing {
namespace {

std::filesystem::path ForestWonDir(const std::string& name) {
    const auto dir = FreshDir(name);
    SeedForestWins(dir / "data");
    return dir;
}

class DesertLevel : public ::testing::TestWithParam<int> {};

TEST_P(DesertLevel, ItsRecordingWinsItAfterTheLevelsBefore) {
    const int index = GetParam();
    const auto dir = FreshDir("desert-level-" + std::to_string(kDesertRuns[index].level));
    SeedDesertWins(dir / "data", static_cast<size_t>(index));
    Played p = Play(kDesertRuns[index], dir);
    ExpectWon(kDesertRuns[index], p);
    ExpectBroughtHome(kDesertRuns[index], p);
    // Played under the desert's own sky and dunes, not the forest's.
    EXPECT_EQ(p.state["level"]["backdrop"]["sky"], "desert/sky");
    EXPECT_EQ(p.state["level"]["backdrop"]["rows"][0], "desert/dunes_far");
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Desert, DesertLevel, ::testing::Range(0, static_cast<int>(std::size(kDesertRuns))),
                         [](const auto& param) { return "Level" + std::to_string(kDesertRuns[param.param].level); });

// Every desert recording in order in one data folder where the forest is won: the map ends with
// the nodes the won ones open, the snow mountain's first among them, and the desert's collectibles
// are counted.
TEST(DesertMap, AllItsLevelsPlayedInOrderOpenTheMapAndCountTheCollectibles) {
    const auto dir = ForestWonDir("desert-map");
    std::vector<int> won;
    for (const NodeWin& w : kForestWins) won.push_back(w.node);
    const nlohmann::json last = ExpectMapPlayedInOrder(kDesertRuns, won, dir);
    // The whole desert won opens the snow mountain's first node.
    ASSERT_EQ(std::size(kDesertRuns), static_cast<size_t>(kNodesPerMap));
    ASSERT_FALSE(last.is_null());
    EXPECT_TRUE(Nodes(last)[2 * kNodesPerMap + 1]["isOpen"].get<bool>());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
