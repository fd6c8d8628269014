#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math/vec.h"
#include "platform/scene/layer_table.h"

namespace rumbler {

// The "settings" block of a scene file:
//   "settings": {
//     "background": "#9fd8ff",
//     "layerCollisions": { "ignore": [[8, 8], [8, "Ground"]] },   // pairs that never touch, besides the
//                                                               // folder's own (layer_table.h)
//     "gravity": [0, -9.81]                                 // a key another system registered
//   }
struct SceneSettings {
    std::optional<Color> background;  // the camera's clear colour; unset = the renderer's default
    // Bit j of collisions[i]: layers i and j collide. Symmetric; every pair collides by default.
    std::array<uint32_t, 32> collisions;
    // Keys registered by other systems, with their values as written.
    nlohmann::json extra = nlohmann::json::object();

    SceneSettings() { collisions.fill(0xffffffffu); }
    bool Collide(int a, int b) const { return (collisions[a] >> b) & 1u; }
};

namespace SceneSettingsHooks {
// Runs when a scene activates, before its objects awake (physics sets its matrix, rendering its
// background). Appliers run in registration order. Returns an id for RemoveApplier.
int AddApplier(std::function<void(const SceneSettings&)> applier);
void RemoveApplier(int id);
// Allows an extra key; `check` throws FieldError for a bad value (it runs at load and in checks).
void AllowKey(const std::string& key, std::function<void(const nlohmann::json&)> check = {});
void Apply(const SceneSettings& settings);
}  // namespace SceneSettingsHooks

// Reads the block over the folder's layer matrix; throws FieldError naming the key for an unknown
// key or a bad value.
SceneSettings ReadSceneSettings(const nlohmann::json& block, const LayerTable& layers = LayerTable());

}  // namespace rumbler
