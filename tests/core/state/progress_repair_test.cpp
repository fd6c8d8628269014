/*
 * Feeds damaged record texts to the two checking functions and looks at what they give back: a
 * usable record, a flag telling whether it was repaired, and a description of the problem. A map
 * must come out with 45 nodes in id order; nodes that can be read keep their values, and lost ones
 * are rebuilt with defaults, then opened where a completed node leads to them. Helpers build whole
 * map texts in which one node is swapped, so such a case differs from a sound record in one place.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state/progress_repair.h"
#include "core/state/progression_tables.h"

namespace rumbler {
namespace {

// The default text has to be the same as what MapWith writes for a closed node, because tests find
// a node by searching for Node(id).
std::string Node(int id, const std::string& rest = "\"setLevel\":0,\"machine\":-1,\"isOpen\":false,\"animEnd\":false") {
    return "{\"id\":" + std::to_string(id) + "," + rest + "}";
}

// 45 nodes, node 1 open, with `replace` put in place of node `at` (or appended when 0).
std::string MapWith(int at, const std::string& replace) {
    std::string s = "{\"levels\":[";
    for (int id = 1; id <= 45; ++id) {
        if (id > 1) s += ",";
        s += id == at ? replace
                      : Node(id, id == 1 ? "\"setLevel\":0,\"machine\":-1,\"isOpen\":true,\"animEnd\":false"
                                         : "\"setLevel\":0,\"machine\":-1,\"isOpen\":false,\"animEnd\":false");
    }
    if (at == 0) s += "," + replace;
    return s + "]}";
}

const std::map<int, std::vector<int>>& Opens() {
    static const auto tables = ProgressionTables::Standard();
    return tables.openLevelList;
}

TEST(ProgressRepair, HostileLevelsRecordsBecomeAWholeMapKeepingEveryValidNode) {
    const struct {
        const char* name;
        std::string text;
        int lostNode;  // a node that had to be rebuilt, 0 when none
    } cases[] = {
        {"empty object", "{}", 1},
        {"no nodes", "{\"levels\":[]}", 1},
        {"not json", "{not json", 1},
        {"array instead of object", "[1,2,3]", 1},
        {"levels is a number", "{\"levels\":7}", 1},
        {"node 1 missing", MapWith(1, Node(46)), 1},
        {"id outside the map", MapWith(7, Node(0)), 7},
        {"duplicate id", MapWith(9, Node(8, "\"setLevel\":5")), 9},
        {"wrong member type", MapWith(3, Node(3, "\"isOpen\":\"yes\"")), 3},
        {"content level 1e30", MapWith(4, Node(4, "\"setLevel\":1e30")), 4},
        {"content level beyond int", MapWith(4, Node(4, "\"setLevel\":4294967296")), 4},
        {"fractional id", MapWith(5, "{\"id\":5.5}"), 5},
        {"machine out of range", MapWith(6, Node(6, "\"machine\":9")), 6},
        {"node is a string", MapWith(10, "\"node\""), 10},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), 1},
    };
    // In the duplicate case slot 9 holds a second node 8, so id 9 is the one absent and must be
    // rebuilt with setLevel 0 and machine -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckedRecord<Levels> checked = CheckLevels(c.text, Opens());
        EXPECT_TRUE(checked.repaired);
        EXPECT_FALSE(checked.problem.empty());
        ASSERT_EQ(checked.record.levels.size(), 45u);
        // GetLevel answers an unknown id with node 1, so the positions are checked directly;
        // otherwise a missing node could go unseen.
        for (int id = 1; id <= 45; ++id) EXPECT_EQ(checked.record.levels[size_t(id - 1)].id, id);
        EXPECT_TRUE(checked.record.GetLevel(1).isOpen);
        const LevelProperty lost = checked.record.GetLevel(c.lostNode);
        EXPECT_EQ(lost.setLevel, 0);
        EXPECT_EQ(lost.machine, -1);
    }
}

TEST(ProgressRepair, ARepairKeepsCompletedNodesAndReopensTheirNeighbours) {
    // Node 1 won (content level 1), node 8 completed second; node 2 lost to damage.
    std::string text = MapWith(1, Node(1, "\"setLevel\":1,\"machine\":2,\"isOpen\":true,\"animEnd\":true"));
    // The search text must match byte for byte: find returning npos would make replace throw.
    text.replace(text.find(Node(8)), Node(8).size(),
                 Node(8, "\"setLevel\":2,\"machine\":0,\"isOpen\":true,\"animEnd\":true"));
    text.replace(text.find(Node(2)), Node(2).size(), Node(2, "\"setLevel\":\"two\""));
    const CheckedRecord<Levels> checked = CheckLevels(text, Opens());
    ASSERT_TRUE(checked.repaired);
    // Positions in the message count from 0, so levels[1] is node 2.
    EXPECT_NE(checked.problem.find("levels[1]"), std::string::npos) << checked.problem;
    EXPECT_EQ(checked.record.GetLevel(1).setLevel, 1);
    EXPECT_EQ(checked.record.GetLevel(1).machine, 2);
    EXPECT_EQ(checked.record.GetLevel(8).setLevel, 2);
    // Node 1 opens 2 and 8, node 8 opens 9 and 12. Node 2 lost its own members and is opened again
    // through node 1; no completed node leads to node 3.
    for (int reopened : {2, 9, 12}) EXPECT_TRUE(checked.record.GetLevel(reopened).isOpen) << reopened;
    EXPECT_FALSE(checked.record.GetLevel(3).isOpen);
}

// A record that no longer parses as a whole (one flipped byte, a cut write) keeps every node that
// can still be read on its own.
TEST(ProgressRepair, ARecordThatNoLongerParsesKeepsTheNodesThatCanStillBeRead) {
    const std::string won = MapWith(1, Node(1, "\"setLevel\":1,\"machine\":2,\"isOpen\":true,\"animEnd\":true"));
    std::string flipped = won;
    flipped[flipped.find(Node(5)) + 3] = '&';  // node 5's "id" key broken
    // Ten characters into node 20 the text ends just after the quote that follows its id, so nodes
    // 1 to 19 are whole and 20 to 45 are lost.
    const std::string cut = won.substr(0, won.find(Node(20)) + 10);
    for (const std::string& text : {flipped, cut}) {
        const CheckedRecord<Levels> checked = CheckLevels(text, Opens());
        ASSERT_TRUE(checked.repaired);
        EXPECT_EQ(checked.record.GetLevel(1).setLevel, 1) << checked.problem;
        EXPECT_EQ(checked.record.GetLevel(1).machine, 2);
        EXPECT_TRUE(checked.record.GetLevel(2).isOpen) << "node 1's neighbours open again";
        EXPECT_NE(checked.problem.find("of the 45 nodes are missing"), std::string::npos) << checked.problem;
    }
    const CheckedRecord<GetMatters> matters =
        CheckMatters("{\"getmatters\":[{\"index\":0,\"number\":1},{\"index\":4,\"num");
    ASSERT_EQ(matters.record.getmatters.size(), 1u);
    EXPECT_EQ(matters.record.GetMatterNumber(0), 1);
}

TEST(ProgressRepair, ASoundRecordIsUsedAsItIsEvenWithMissingOrUnknownMembers) {
    const std::string text = MapWith(3, "{\"id\":3,\"isOpen\":true,\"extra\":[1]}");
    const CheckedRecord<Levels> checked = CheckLevels(text, Opens());
    EXPECT_FALSE(checked.repaired) << checked.problem;
    EXPECT_TRUE(checked.record.GetLevel(3).isOpen);
    // This 0 differs from the -1 of a fresh node: the defaults go to rebuilt nodes, not to members
    // absent from a sound one.
    EXPECT_EQ(checked.record.GetLevel(3).machine, 0) << "a missing member reads as zero";
}

TEST(ProgressRepair, CollectibleRecordsKeepEveryWellFormedEntry) {
    const CheckedRecord<GetMatters> sound = CheckMatters("{\"getmatters\":[{\"index\":0,\"number\":1}]}");
    EXPECT_FALSE(sound.repaired);
    // Two of five entries survive: a string index, a count beyond int and a second entry for index
    // 0 are dropped, so the first count of 1 wins over 9.
    const CheckedRecord<GetMatters> hostile = CheckMatters(
        "{\"getmatters\":[{\"index\":0,\"number\":1},{\"index\":\"x\"},{\"index\":3,\"number\":1e30},"
        "{\"index\":0,\"number\":9},{\"index\":4,\"number\":2}]}");
    EXPECT_TRUE(hostile.repaired);
    ASSERT_EQ(hostile.record.getmatters.size(), 2u);
    EXPECT_EQ(hostile.record.GetMatterNumber(0), 1);
    EXPECT_EQ(hostile.record.GetMatterNumber(4), 2);
    for (const char* text : {"{}", "[]", "null", "{\"getmatters\":{}}"})
        EXPECT_TRUE(CheckMatters(text).repaired) << text;
    // The count starts at the largest 32-bit int, where a plain addition of 1 would overflow.
    GetMatters full = CheckMatters("{\"getmatters\":[{\"index\":1,\"number\":2147483647}]}").record;
    full.PlayerGetMatter(1, 1);
    EXPECT_EQ(full.GetMatterNumber(1), 2147483647) << "a count at the limit saturates";
}

}  // namespace
}  // namespace rumbler
