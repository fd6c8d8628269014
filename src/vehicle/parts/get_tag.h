#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/field_codec.h"

namespace rumbler {

// One authored key/value pair of a GetTag table.
struct MainTag {
    std::string key;
    std::string value;
    MainTag() = default;
    MainTag(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    bool operator==(const MainTag&) const = default;
};

// A small string table authored on a scene object ("最小值", "最大值", "Color", …).
class GetTag : public Component {
  public:
    using Table = std::map<std::string, std::string>;

    // The authored pairs, each key once.
    std::vector<MainTag> mainTags;
    // The working table, built from mainTags on first use.
    std::optional<Table> mainTag;

    // The working table, built first if needed. A key authored twice keeps its first value and
    // fails the run; reading an absent key with at() throws std::out_of_range.
    const Table& getTag();
    // Sets `value` under `key` (replacing or adding) and rewrites mainTags from the table.
    void Add(const std::string& key, const std::string& value);

  private:
    Table& Built();
    void ChangeManinTag();
};

// Scene data writes a MainTag as {"key": "...", "value": "..."}.
template <>
struct FieldCodec<MainTag> {
    static constexpr const char* kTypeName = "MainTag";
    static void Read(MainTag& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f);
    static nlohmann::json Write(const MainTag& m);
};

}  // namespace rumbler
