/*
 * Reads the physics layer file into names and a collision matrix, and looks up layers written as a
 * name or a number. ReadLayerTable throws at the first bad entry, so a table it returns has been
 * read in full.
 */
#include "platform/scene/layer_table.h"

#include "platform/scene/content_error.h"

namespace rumbler {

std::optional<int> LayerTable::Find(std::string_view name) const {
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional<int>(it->second);
}

std::string LayerTable::NameList() const {
    std::string out;
    for (const auto& [name, layer] : names) out += (out.empty() ? "" : ", ") + name + " " + std::to_string(layer);
    return out.empty() ? "none are named" : out;
}

std::optional<int> LayerTable::Read(const nlohmann::json& value) const {
    // The range is tested as long long, before narrowing: a huge number can't wrap round into
    // 0..31.
    if (value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 31)
        return value.get<int>();
    if (value.is_string()) return Find(value.get<std::string>());
    return std::nullopt;
}

LayerTable ReadLayerTable(const nlohmann::json& json, const std::string& displayName) {
    auto fail = [&](const std::string& what) { throw ContentError(displayName + ": " + what); };
    LayerTable table;
    if (!json.is_object()) fail("expects {\"layers\": {name: number}, \"ignore\": [[a, b], …]}");
    for (auto& [key, value] : json.items()) {
        if (key == "note" || key == "//") continue;
        if (key == "layers") {
            if (!value.is_object()) fail("layers: expects {\"Ground\": 10, …}");
            for (auto& [name, layer] : value.items()) {
                if (!layer.is_number_integer() || layer.get<long long>() < 0 || layer.get<long long>() > 31)
                    fail("layers." + name + ": a layer is a whole number 0..31, got " + layer.dump());
                table.names[name] = layer.get<int>();
            }
        } else if (key != "ignore") {
            fail("unknown key \"" + key + "\" (takes layers, ignore)");
        }
    }
    // The pairs wait until every name is known. The JSON library walks keys in sorted order, so
    // "ignore" comes before "layers" however the file is written.
    if (auto it = json.find("ignore"); it != json.end()) {
        if (!it->is_array()) fail("ignore: expects [[a, b], …]");
        for (const auto& pair : *it) {
            std::optional<int> a, b;
            if (pair.is_array() && pair.size() == 2) a = table.Read(pair[0]), b = table.Read(pair[1]);
            if (!a || !b)
                fail("ignore: " + pair.dump() + " is not a pair of layers (numbers 0..31 or " + table.NameList() + ")");
            // fail throws, so both layers have a value here. With CarBody 11 and Ground 10 this
            // clears bit 10 of collisions[11] and bit 11 of collisions[10].
            table.Ignore(*a, *b);
        }
    }
    return table;
}

}  // namespace rumbler
