// The forest map played through: each content level's committed recording wins it from the progress
// the levels before it leave (their wins seeded through the game's own progression code, which the
// seeded-wins test checks against replaying them), so every level is proven winnable with exactly
// the devices the vehicle has by then; and every recording replayed in order in one data folder.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "level/forest_runs.h"
#include "level/forest_won.h"
#include "level/level_replay.h"

namespace rumbler::testing {
namespace {

class ForestLevel : public ::testing::TestWithParam<int> {};

TEST_P(ForestLevel, ItsRecordingWinsItAfterTheLevelsBefore) {
    const int index = GetParam();
    const auto dir = FreshDir("forest-level-" + std::to_string(kRuns[index].level));
    SeedForestWins(dir / "data", static_cast<size_t>(index));
    Played p = Play(kRuns[index], dir);
    ExpectWon(kRuns[index], p);
    ExpectBroughtHome(kRuns[index], p);
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Forest, ForestLevel, ::testing::Range(1, static_cast<int>(std::size(kRuns))),
                         [](const auto& param) { return "Level" + std::to_string(kRuns[param.param].level); });

// Every recording in order in one data folder, as a child plays the map: the map ends with the
// nodes the won ones open, and the collectibles of every level are counted.
TEST(ForestMap, AllItsLevelsPlayedInOrderOpenTheMapAndCountTheCollectibles) {
    const auto dir = FreshDir("forest-map");
    const nlohmann::json last = ExpectMapPlayedInOrder(kRuns, {}, dir);
    ASSERT_FALSE(last.is_null());
    // The forest's last level leads on to the desert: its first node opens, the one after stays shut.
    EXPECT_TRUE(Nodes(last)[16]["isOpen"].get<bool>()) << "the desert's first node";
    EXPECT_FALSE(Nodes(last)[17]["isOpen"].get<bool>());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
