#pragma once
// Replays a map's winning recordings in a test and checks what a win leaves: the events it sent
// and the progress the game stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/progression_tables.h"
#include "level/level_run.h"
#include "support/headless_game.h"

namespace rumbler::testing {

struct Played {
    RunResult run;
    nlohmann::json state;
    std::vector<std::string> events;
};

inline Played Play(const LevelRun& r, const std::filesystem::path& dir) {
    HeadlessRun h = RunHeadless(dir, "level_" + std::to_string(r.level), ReplayArgs(r));
    return {h.result, h.state, h.Sends()};
}

inline int CountOf(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The map nodes of a state dump by id.
inline std::map<int, nlohmann::json> Nodes(const nlohmann::json& state) {
    std::map<int, nlohmann::json> nodes;
    for (const auto& l : state["game"]["Levels"]["levels"]) nodes[l["id"].get<int>()] = l;
    return nodes;
}

// The nodes open once `won` are won: the first node, the neighbours each won node opens, and
// each next map's first node once every node of a map is won.
inline std::set<int> OpenedBy(const std::vector<int>& won) {
    const ProgressionTables tables = ProgressionTables::Standard();
    std::set<int> open = {1};
    const std::set<int> done(won.begin(), won.end());
    for (int node : won)
        for (int n : tables.openLevelList.at(node)) open.insert(n);
    for (int first = 1; first + kNodesPerMap <= kMapNodeCount; first += kNodesPerMap) {
        bool all = true;
        for (int id = first; id < first + kNodesPerMap; ++id) all = all && done.count(id) == 1;
        if (all) open.insert(first + kNodesPerMap);
    }
    return open;
}

// The collectibles stored in "GetMatter", by number.
inline std::map<int, int> StoredMatters(const nlohmann::json& state) {
    std::map<int, int> counted;
    const auto stored = nlohmann::json::parse(state["prefs"]["GetMatter"].get<std::string>());
    for (const auto& m : stored["getmatters"]) counted[m["index"].get<int>()] = m["number"].get<int>();
    return counted;
}

// The win of `r`: the package repaired the station, nothing punished or lost on the way, and the
// game's progress moved on as a first win of that content level on that node does.
inline void ExpectWon(const LevelRun& r, const Played& p) {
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

// The collectibles `r` brings home are owned after its win.
inline void ExpectBroughtHome(const LevelRun& r, const Played& p) {
    for (const auto& [number, count] : r.broughtHome) {
        int owned = 0;
        for (const auto& m : p.state["game"]["getMatters"]["getmatters"])
            if (m["index"] == number) owned = m["number"].get<int>();
        EXPECT_GE(owned, count) << r.script << ": collectible " << number << " brought home";
    }
}

// Wins `runs[0..count)` in `dir`, in order; false, with a failure, at the first not won.
inline bool ReplayWins(std::span<const LevelRun> runs, size_t count, const std::filesystem::path& dir) {
    for (size_t i = 0; i < count; ++i) {
        Played p = Play(runs[i], dir);
        if (CountOf(p.events, "GameWin") != 1) {
            ADD_FAILURE() << runs[i].script << " did not win: " << p.run.output;
            return false;
        }
    }
    return true;
}

// Every run of a map played in order in `dir`, where the nodes `won` were won before: each is won,
// the map ends with the nodes the won ones open, and the map's collectibles are counted; the last
// run's state is returned for a map's own checks.
inline nlohmann::json ExpectMapPlayedInOrder(std::span<const LevelRun> runs, std::vector<int> won,
                                             const std::filesystem::path& dir) {
    std::map<int, int> collected;
    nlohmann::json last;
    for (const LevelRun& r : runs) {
        Played p = Play(r, dir);
        ExpectWon(r, p);
        won.push_back(r.node);
        for (const auto& [number, count] : r.broughtHome) collected[number] += count;
        last = p.state;
    }
    EXPECT_FALSE(last.is_null());
    if (last.is_null()) return last;
    const std::set<int> open = OpenedBy(won);
    for (const auto& [id, node] : Nodes(last))
        EXPECT_EQ(node["isOpen"].get<bool>(), open.count(id) == 1) << "node " << id;
    std::map<int, int> counted = StoredMatters(last);
    for (const auto& [number, count] : collected) EXPECT_EQ(counted[number], count) << "collectible " << number;
    return last;
}

}  // namespace rumbler::testing
