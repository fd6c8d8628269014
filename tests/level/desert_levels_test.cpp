// The desert map played through from a data folder where the forest is won: each content level's
// committed recording wins it after the desert levels before it, and the forest's seeded progress
// is what replaying the forest leaves.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "core/state/progression_tables.h"
#include "level/desert_runs.h"
#include "level/forest_runs.h"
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
    const auto dir = ForestWonDir("desert-level-" + std::to_string(kDesertRuns[index].level));
    for (int i = 0; i < index; ++i) {
        Played before = Play(kDesertRuns[i], dir);
        ASSERT_EQ(CountOf(before.events, "GameWin"), 1) << kDesertRuns[i].script << ": " << before.run.output;
    }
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
// the nodes the won ones open, and the desert's collectibles are counted.
TEST(DesertMap, AllItsLevelsPlayedInOrderOpenTheMapAndCountTheCollectibles) {
    const auto dir = ForestWonDir("desert-map");
    std::vector<int> won;
    for (const NodeWin& w : kForestWins) won.push_back(w.node);
    std::map<int, int> collected;
    nlohmann::json last;
    for (const LevelRun& r : kDesertRuns) {
        Played p = Play(r, dir);
        ExpectWon(r, p);
        won.push_back(r.node);
        for (const auto& [number, count] : r.broughtHome) collected[number] += count;
        last = p.state;
    }
    ASSERT_FALSE(last.is_null());
    const std::set<int> open = OpenedBy(won);
    for (const auto& [id, node] : Nodes(last))
        EXPECT_EQ(node["isOpen"].get<bool>(), open.count(id) == 1) << "node " << id;
    std::map<int, int> counted = StoredMatters(last);
    for (const auto& [number, count] : collected) EXPECT_EQ(counted[number], count) << "collectible " << number;
    std::filesystem::remove_all(dir);
}

// The stored progress a replay of the forest's recordings leaves, against the same wins seeded:
// every stored key, and the map's nodes. Not compared: what only a played run leaves (the
// end-station variants, the collectibles) and the showcases seen, which the seed adds because a
// replay stops before the showcase scene a child goes on to watch.
TEST(ForestWon, TheSeededProgressIsWhatReplayingTheForestLeaves) {
    ASSERT_LE(std::size(kRuns), std::size(kForestWins));
    for (size_t i = 0; i < std::size(kRuns); ++i) {
        ASSERT_EQ(kRuns[i].level, kForestWins[i].level);
        ASSERT_EQ(kRuns[i].node, kForestWins[i].node) << "the forest's level " << kRuns[i].level;
    }
    const auto dir = FreshDir("forest-won");
    nlohmann::json replayed;
    for (const ForestRun& r : kRuns) replayed = Play(r, dir).state;
    ASSERT_FALSE(replayed.is_null());
    SeedForestWins(dir / "seeded", std::size(kRuns));
    const nlohmann::json seeded = Prefs::Open(dir / "seeded" / "prefs.sqlite3")->Dump();

    auto compared = [](const std::string& key) {
        return key != "Levels" && key != "GetMatter" && !key.ends_with("安装动画播放完毕");
    };
    for (const auto& [key, value] : replayed["prefs"].items())
        if (compared(key)) {
            EXPECT_EQ(seeded[key], value) << key;
        }
    for (const auto& [key, value] : seeded.items())
        if (compared(key)) {
            EXPECT_TRUE(replayed["prefs"].contains(key)) << key << " is seeded but not left by a replay";
        }
    std::map<int, nlohmann::json> seededNodes =
        Nodes({{"game", {{"Levels", nlohmann::json::parse(seeded["Levels"].get<std::string>())}}}});
    for (const auto& [id, node] : Nodes(replayed)) {
        EXPECT_EQ(seededNodes[id]["setLevel"], node["setLevel"]) << "node " << id;
        EXPECT_EQ(seededNodes[id]["isOpen"], node["isOpen"]) << "node " << id;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
