/*
 * Keeps a scene object's authored pairs as a sorted map that is built on first use and then
 * cached. Reads and writes both pass through Built(), so the first call of either creates the
 * table. From then on the table is the source, and Add copies it back to mainTags so that the
 * registered field matches.
 */
#include "vehicle/parts/get_tag.h"

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

const GetTag::Table& GetTag::getTag() {
    return Built();
}

void GetTag::Add(const std::string& key, const std::string& value) {
    Built()[key] = value;
    ChangeManinTag();
}

GetTag::Table& GetTag::Built() {
    if (mainTag) return *mainTag;
    Table table;
    // A key authored twice is a content error: reported (the run fails), the first value kept.
    for (const MainTag& tag : mainTags)
        if (!table.emplace(tag.key, tag.value).second)
            Engine::Current().ReportFailure("GetTag on \"" + gameObject().Path() + "\": key \"" + tag.key +
                                            "\" is authored twice");
    return mainTag.emplace(std::move(table));
}

void GetTag::ChangeManinTag() {
    // Rewritten in the map's key order: pairs authored as b, a come back as a, b, and a repeated
    // key is gone.
    mainTags.clear();
    for (const auto& [key, value] : *mainTag) mainTags.emplace_back(key, value);
}

void FieldCodec<MainTag>::Read(MainTag& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f) {
    // Checked first because operator[] on a const json requires the key to exist.
    if (!v.is_object() || !v.contains("key") || !v.contains("value"))
        ThrowFieldType(f, "{\"key\": text, \"value\": text}", v);
    FieldCodec<std::string>::Read(m.key, v["key"], ctx, f + ".key");
    FieldCodec<std::string>::Read(m.value, v["value"], ctx, f + ".value");
}

nlohmann::json FieldCodec<MainTag>::Write(const MainTag& m) {
    return {{"key", m.key}, {"value", m.value}};
}

void RegisterGetTag() {
    RegisterComponent<GetTag>("GetTag", {Field("mainTags", &GetTag::mainTags)});
}

}  // namespace rumbler
