/*
 * Tests turning plain structs into JSON text and back through the members listed in
 * RUMBLER_JSON_RECORD. Three record types nest inside one another, so the tests can follow lists,
 * inner records and the dotted member paths in error messages. Reading is lenient about missing
 * and unknown members but strict about types and number ranges. ReadRecord reports a failure
 * through an empty result and an optional error string, FromJson through an exception.
 */
#include "platform/storage/json_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumbler {
namespace {

struct LevelProperty {
    int level = 0;
    int setLevel = 0;
    bool isOpen = false;
    std::vector<int> nextLevels;
    // Lets EXPECT_EQ compare whole records, and makes a field added later part of the comparison
    // by itself.
    bool operator==(const LevelProperty&) const = default;
};
// Names the members in the order in which the expected texts below list them.
RUMBLER_JSON_RECORD(LevelProperty, level, setLevel, isOpen, nextLevels)

// Non-zero defaults, which reading must not use for missing members.
struct Tuning {
    int lives = 3;
    float speed = 2.5f;
    bool sound = true;
    std::string name = "car";
    std::vector<std::string> tags{"fast"};
    // Non-zero as well, so that a default leaking into a nested record would be noticed.
    LevelProperty start{5, 6, true, {7}};
    bool operator==(const Tuning&) const = default;
};
RUMBLER_JSON_RECORD(Tuning, lives, speed, sound, name, tags, start)

struct Garage {
    std::string owner;
    // Gives error paths two routes to a LevelProperty: through this list, and through
    // tuning.start.
    std::vector<LevelProperty> levels;
    Tuning tuning;
    bool operator==(const Garage&) const = default;
};
RUMBLER_JSON_RECORD(Garage, owner, levels, tuning)

TEST(JsonRecordTest, WritesCompactTextInDeclarationOrder) {
    EXPECT_EQ(WriteRecord(LevelProperty{1, 0, true, {2, 8}}),
              R"({"level":1,"setLevel":0,"isOpen":true,"nextLevels":[2,8]})");
    // The value 2.5 is exact in binary, so the float prints without extra digits.
    EXPECT_EQ(WriteRecord(Tuning{}), R"({"lives":3,"speed":2.5,"sound":true,"name":"car","tags":["fast"],)"
                                     R"("start":{"level":5,"setLevel":6,"isOpen":true,"nextLevels":[7]}})");
    // The last pair of braces leaves tuning with its declared defaults, which is why the expected
    // text can reuse WriteRecord(Tuning{}).
    const Garage garage{"小明", {{1, 0, true, {2}}, {2, 1, false, {}}}, {}};
    EXPECT_EQ(WriteRecord(garage),
              R"({"owner":"小明","levels":[{"level":1,"setLevel":0,"isOpen":true,"nextLevels":[2]},)"
              R"({"level":2,"setLevel":1,"isOpen":false,"nextLevels":[]}],"tuning":)" +
                  WriteRecord(Tuning{}) + "}");
    EXPECT_EQ(ReadRecord<Garage>(WriteRecord(garage)), garage);
}

TEST(JsonRecordTest, MissingMembersReadAsZeroValuesNotDefaults) {
    const Tuning zero{0, 0.0f, false, "", {}, {0, 0, false, {}}};
    EXPECT_EQ(ReadRecord<Tuning>("{}"), zero);
    // The unknown member is skipped without an error, even though it holds a list.
    EXPECT_EQ(ReadRecord<Tuning>(R"({"name":"bus","unknown":[1]})"),
              (Tuning{0, 0.0f, false, "bus", {}, {0, 0, false, {}}}));
    // Inside a list of records and inside a nested record, too.
    const std::optional<Garage> garage =
        ReadRecord<Garage>(R"({"levels":[{"level":2},{}],"tuning":{"start":{"isOpen":true}}})");
    // Stops before the optional is dereferenced if reading failed.
    ASSERT_TRUE(garage.has_value());
    EXPECT_EQ(garage->levels, (std::vector<LevelProperty>{{2, 0, false, {}}, {0, 0, false, {}}}));
    EXPECT_EQ(garage->tuning, (Tuning{0, 0.0f, false, "", {}, {0, 0, true, {}}}));
}

TEST(JsonRecordTest, WrongTypesAndBadTextAreErrorsNamingTheMember) {
    struct Case {
        const char* text;
        // Compared as a prefix, so the rest of a message, such as a parser's own wording, may
        // vary.
        const char* errorStart;
    };
    // Paths leave out list positions: a bad level in the first entry is levels.level. The number
    // cases lie one past either end of a 32-bit int, whose range is -2147483648 to 2147483647, or
    // are far too large or fractional. They must be refused, not wrapped or rounded.
    const Case cases[] = {
        {R"({"owner":7})", "owner: type must be string"},
        {R"({"levels":{}})", "levels: type must be array"},
        {R"({"levels":[{"isOpen":1}]})", "levels.isOpen: type must be boolean"},
        {R"({"levels":[{"level":true}]})", "levels.level: type must be number"},
        {R"({"levels":[{"level":"1"}]})", "levels.level: type must be number"},
        {R"({"levels":[{"nextLevels":[1,null]}]})", "levels.nextLevels: type must be number"},
        {R"({"levels":[5]})", "levels: type must be object"},
        {R"({"tuning":{"start":{"setLevel":[]}}})", "tuning.start.setLevel: type must be number"},
        {R"({"tuning":{"speed":"fast"}})", "tuning.speed: type must be number"},
        {R"([1,2])", "type must be object, but is array"},
        {R"({"levels":[{"level":1e30}]})", "levels.level: number 1e+30 is not a whole number"},
        {R"({"levels":[{"level":2147483648}]})", "levels.level: number 2147483648 is not"},
        {R"({"levels":[{"level":-2147483649}]})", "levels.level: number -2147483649 is not"},
        {R"({"levels":[{"level":18446744073709551615}]})", "levels.level: number 18446744073709551615"},
        {R"({"levels":[{"level":2.5}]})", "levels.level: number 2.5 is not"},
        {R"({"levels":[{"nextLevels":[1,1e39]}]})", "levels.nextLevels: number 1e+39 is not"},
        {R"({"owner":)", "parse error at line 1"},
        {"", "parse error at line 1"},
    };
    // The brackets are balanced, so this is valid JSON and depth is the reason to refuse it,
    // before the wrong type of owner is looked at.
    const std::string deep = "{\"owner\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string deepError;
    EXPECT_EQ(ReadRecord<Garage>(deep, &deepError), std::nullopt);
    EXPECT_TRUE(deepError.starts_with("nested deeper than 128 levels")) << deepError;
    // The lowest int is accepted while the table below refuses the number one less, which fixes
    // the edge of the range. Dereferencing the result relies on 3.0 being accepted for setLevel.
    EXPECT_EQ(ReadRecord<Garage>(R"({"levels":[{"level":-2147483648,"setLevel":3.0}]})")->levels[0].level, -2147483648)
        << "whole numbers in range, also written as 3.0, are read";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(ReadRecord<Garage>(c.text, &error), std::nullopt);
        EXPECT_TRUE(error.starts_with(c.errorStart)) << error;
    }
    try {
        // Takes JSON that is already parsed, so the failure comes from converting the record and
        // not from the text. The exception carries the member path separately from its message.
        FromJson<Garage>(nlohmann::ordered_json::parse(R"({"levels":[{"isOpen":"yes"}]})"));
        ADD_FAILURE() << "no exception";
    } catch (const JsonRecordError& error) {
        EXPECT_EQ(error.member(), "levels.isOpen");
    }
}

}  // namespace
}  // namespace rumbler
