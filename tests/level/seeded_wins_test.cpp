// The progress the level tests seed in place of playing the maps before (the forest won, then the
// desert), against what replaying those maps' committed recordings leaves.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <span>

#include "level/desert_runs.h"
#include "level/forest_runs.h"
#include "level/forest_won.h"
#include "level/level_replay.h"

namespace rumbler::testing {
namespace {

// The runs are the first wins of the seed's list, level for level and node for node.
void ExpectRunsAreTheFirstWins(std::span<const LevelRun> runs, std::span<const NodeWin> wins) {
    ASSERT_LE(runs.size(), wins.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].level, wins[i].level) << "run " << i;
        EXPECT_EQ(runs[i].node, wins[i].node) << "level " << runs[i].level;
    }
}

// The stored progress a replay left (`replayed`, its state dump) against the same wins seeded in
// `seededDir`: every stored key, and the map's nodes. Not compared: what only a played run leaves
// (the end-station variants, the collectibles) and the showcases seen, which the seed adds because
// a replay stops before the showcase scene a child goes on to watch.
void ExpectSeededIsReplayed(const nlohmann::json& replayed, const std::filesystem::path& seededDir) {
    ASSERT_FALSE(replayed.is_null());
    const nlohmann::json seeded = Prefs::Open(seededDir / "prefs.sqlite3")->Dump();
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
}

nlohmann::json ReplayAll(std::span<const LevelRun> runs, const std::filesystem::path& dir) {
    nlohmann::json replayed;
    for (const LevelRun& r : runs) replayed = Play(r, dir).state;
    return replayed;
}

TEST(ForestWon, TheSeededProgressIsWhatReplayingTheForestLeaves) {
    ExpectRunsAreTheFirstWins(kRuns, kForestWins);
    const auto dir = FreshDir("forest-won");
    const nlohmann::json replayed = ReplayAll(kRuns, dir);
    SeedForestWins(dir / "seeded", std::size(kRuns));
    ExpectSeededIsReplayed(replayed, dir / "seeded");
    std::filesystem::remove_all(dir);
}

// The desert's recordings replayed after the forest is seeded, as far as they go.
TEST(DesertWon, TheSeededProgressIsWhatReplayingTheDesertLeaves) {
    ExpectRunsAreTheFirstWins(kDesertRuns, kDesertWins);
    const auto dir = FreshDir("desert-won");
    SeedForestWins(dir / "data");
    const nlohmann::json replayed = ReplayAll(kDesertRuns, dir);
    SeedDesertWins(dir / "seeded", std::size(kDesertRuns));
    ExpectSeededIsReplayed(replayed, dir / "seeded");
    std::filesystem::remove_all(dir);
}

// With both maps seeded won, the snow mountain's first node is open and its first level is next.
TEST(DesertWon, TheWholeDesertSeededOpensTheSnowMountain) {
    const auto dir = FreshDir("snow-open");
    SeedDesertWins(dir);
    const nlohmann::json seeded = Prefs::Open(dir / "prefs.sqlite3")->Dump();
    EXPECT_EQ(seeded["NextSetLevel"], 31);
    std::map<int, nlohmann::json> nodes =
        Nodes({{"game", {{"Levels", nlohmann::json::parse(seeded["Levels"].get<std::string>())}}}});
    EXPECT_TRUE(nodes[31]["isOpen"].get<bool>());
    EXPECT_FALSE(nodes[32]["isOpen"].get<bool>());
    for (const NodeWin& w : kDesertWins) EXPECT_EQ(nodes[w.node]["setLevel"], w.level) << "node " << w.node;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
