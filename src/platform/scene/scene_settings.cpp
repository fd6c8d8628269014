/*
 * Turns a scene's settings block into a SceneSettings and hands the result to the systems that
 * registered for it. Two function-local registries make the link: numbered appliers, which Apply
 * runs, and extra keys with their checks, which ReadSceneSettings consults. Reading starts from
 * the folder's layer matrix and only clears bits, so a scene can forbid a layer pair but not bring
 * one back. An extra key has to be allowed before a block that uses it is read, or it is rejected
 * as unknown.
 */
#include "platform/scene/scene_settings.h"

#include <map>

#include "platform/objects/field_codec.h"

namespace rumbler {

namespace {

// Built on first use, so registration works even during static initialisation. The map is ordered
// by id, which is what makes Apply run in registration order.
std::map<int, std::function<void(const SceneSettings&)>>& Appliers() {
    static std::map<int, std::function<void(const SceneSettings&)>> appliers;
    return appliers;
}

std::map<std::string, std::function<void(const nlohmann::json&)>>& ExtraKeys() {
    static std::map<std::string, std::function<void(const nlohmann::json&)>> keys;
    return keys;
}

int ReadLayer(const nlohmann::json& v, const LayerTable& layers) {
    std::optional<int> layer = layers.Read(v);
    if (!layer)
        throw FieldError("setting \"layerCollisions\": a layer is a whole number 0..31 or one of " + layers.NameList() +
                         ", got " + v.dump());
    return *layer;
}

void ReadCollisions(const nlohmann::json& block, SceneSettings& out, const LayerTable& layers) {
    if (!block.is_object()) throw FieldError("setting \"layerCollisions\" expects {\"ignore\": [[a, b], …]}");
    for (auto& [key, value] : block.items()) {
        if (key == "note" || key == "//") continue;
        if (key != "ignore" || !value.is_array())
            throw FieldError("setting \"layerCollisions\": expects {\"ignore\": [[a, b], …]}, got key \"" + key + "\"");
        for (const auto& pair : value) {
            if (!pair.is_array() || pair.size() != 2)
                throw FieldError("setting \"layerCollisions\": a pair is [a, b], got " + pair.dump());
            int a = ReadLayer(pair[0], layers), b = ReadLayer(pair[1], layers);
            // Both rows change so the matrix stays symmetric: [8, 3] clears bit 3 of row 8 and bit
            // 8 of row 3.
            out.collisions[a] &= ~(1u << b);
            out.collisions[b] &= ~(1u << a);
        }
    }
}

}  // namespace

int SceneSettingsHooks::AddApplier(std::function<void(const SceneSettings&)> applier) {
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer applier.
    static int lastId = 0;
    Appliers().emplace(++lastId, std::move(applier));
    return lastId;
}

void SceneSettingsHooks::RemoveApplier(int id) {
    Appliers().erase(id);
}

void SceneSettingsHooks::AllowKey(const std::string& key, std::function<void(const nlohmann::json&)> check) {
    ExtraKeys()[key] = std::move(check);
}

void SceneSettingsHooks::Apply(const SceneSettings& settings) {
    for (auto& [id, applier] : Appliers()) applier(settings);
}

SceneSettings ReadSceneSettings(const nlohmann::json& block, const LayerTable& layers) {
    SceneSettings out;
    out.collisions = layers.collisions;
    if (block.is_null()) return out;
    if (!block.is_object()) throw FieldError("\"settings\" expects an object, got " + block.dump());
    FieldContext plain;
    for (auto& [key, value] : block.items()) {
        if (key == "note" || key == "//") continue;
        if (key == "background") {
            Color c;
            FieldCodec<Color>::Read(c, value, plain, "background");
            out.background = c;
        } else if (key == "layerCollisions") {
            ReadCollisions(value, out, layers);
        } else if (auto it = ExtraKeys().find(key); it != ExtraKeys().end()) {
            // An empty check accepts whatever value is written; one that throws ends the read
            // before the value is stored.
            if (it->second) it->second(value);
            out.extra[key] = value;
        } else {
            throw FieldError("unknown setting \"" + key + "\"");
        }
    }
    return out;
}

}  // namespace rumbler
