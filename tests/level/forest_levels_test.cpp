// The forest map played through: each content level's committed recording wins it from the progress
// the levels before it leave (their recordings replayed in the same data folder, in order), so
// every level is proven winnable with exactly the devices the vehicle has by then.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/state/progression_tables.h"
#include "level/forest_runs.h"
#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

struct Played {
    RunResult run;
    nlohmann::json state;
    std::vector<std::string> events;
};

Played Play(const ForestRun& r, const std::filesystem::path& dir) {
    HeadlessRun h =
        RunHeadless(dir, "level_" + std::to_string(r.level),
                    "--scene DriveCar --node " + std::to_string(r.node) + " --seed " + std::to_string(r.seed) +
                        " --seconds " + std::to_string(r.seconds) + " --input " + ScriptPath(r.script));
    return {h.result, h.state, h.Sends()};
}

int CountOf(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

std::map<int, nlohmann::json> Nodes(const nlohmann::json& state) {
    std::map<int, nlohmann::json> nodes;
    for (const auto& l : state["game"]["Levels"]["levels"]) nodes[l["id"].get<int>()] = l;
    return nodes;
}

// The win of `r`: the package repaired the station, nothing punished or lost on the way, and the
// game's progress moved on as a first win of that content level on that node does.
void ExpectWon(const ForestRun& r, const Played& p) {
    ASSERT_EQ(p.run.status, 0) << r.script << ": " << p.run.output;
    EXPECT_EQ(CountOf(p.events, "GameWin"), 1) << r.script;
    EXPECT_EQ(CountOf(p.events, "GameOver"), 0) << r.script;
    EXPECT_EQ(CountOf(p.events, "开启惩罚"), 0) << r.script << ": the package was never left lying";
    EXPECT_EQ(p.state["game"]["selectLevel"], r.level) << r.script;
    EXPECT_EQ(Nodes(p.state)[r.node]["setLevel"], r.level) << r.script;
    EXPECT_EQ(p.state["prefs"]["NextSetLevel"], r.level + 1) << r.script;
    const ProgressionTables tables = ProgressionTables::Standard();
    if (auto it = tables.unLockDevice.find(r.level); it != tables.unLockDevice.end()) {
        EXPECT_EQ(p.state["prefs"][it->second], 1) << r.script << " unlocks " << it->second;
    }
    for (int opened : tables.openLevelList.at(r.node))
        EXPECT_TRUE(Nodes(p.state)[opened]["isOpen"].get<bool>()) << r.script << " opens node " << opened;
}

class ForestLevel : public ::testing::TestWithParam<int> {};

TEST_P(ForestLevel, ItsRecordingWinsItAfterTheLevelsBefore) {
    const int index = GetParam();
    const auto dir = FreshDir("forest-level-" + std::to_string(kRuns[index].level));
    for (int i = 0; i < index; ++i) {
        Played before = Play(kRuns[i], dir);
        ASSERT_EQ(CountOf(before.events, "GameWin"), 1) << kRuns[i].script << ": " << before.run.output;
    }
    Played p = Play(kRuns[index], dir);
    ExpectWon(kRuns[index], p);
    for (const auto& [number, count] : kRuns[index].broughtHome) {
        int owned = 0;
        for (const auto& m : p.state["game"]["getMatters"]["getmatters"])
            if (m["index"] == number) owned = m["number"].get<int>();
        EXPECT_GE(owned, count) << "collectible " << number << " brought home";
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Forest, ForestLevel, ::testing::Range(1, static_cast<int>(std::size(kRuns))),
                         [](const auto& param) { return "Level" + std::to_string(kRuns[param.param].level); });

// Every recording in order in one data folder, as a child plays the map: the map ends with the
// nodes the won ones open, and the collectibles of every level are counted.
TEST(ForestMap, AllItsLevelsPlayedInOrderOpenTheMapAndCountTheCollectibles) {
    const auto dir = FreshDir("forest-map");
    const ProgressionTables tables = ProgressionTables::Standard();
    std::set<int> open = {1};
    std::map<int, int> collected;
    nlohmann::json last;
    for (const ForestRun& r : kRuns) {
        Played p = Play(r, dir);
        ExpectWon(r, p);
        for (int n : tables.openLevelList.at(r.node)) open.insert(n);
        for (const auto& [number, count] : r.broughtHome) collected[number] += count;
        last = p.state;
    }
    ASSERT_FALSE(last.is_null());
    for (const auto& [id, node] : Nodes(last))
        EXPECT_EQ(node["isOpen"].get<bool>(), open.count(id) == 1) << "node " << id;
    const auto stored = nlohmann::json::parse(last["prefs"]["GetMatter"].get<std::string>());
    std::map<int, int> counted;
    for (const auto& m : stored["getmatters"]) counted[m["index"].get<int>()] = m["number"].get<int>();
    for (const auto& [number, count] : collected) EXPECT_EQ(counted[number], count) << "collectible " << number;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
