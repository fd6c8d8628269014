#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rumbler {

// The physics layers by name and the pairs that never touch, defined once for every scene and
// template of an assets folder (config/physics_layers.json):
//   { "layers": { "Ground": 10, "CarBody": 11 },
//     "ignore": [["CarBody", "Ground"], …] }            // names or numbers
// Objects name their layer ("layer": "Ground"); every scene starts from this matrix.
struct LayerTable {
    std::map<std::string, int, std::less<>> names;
    std::array<uint32_t, 32> collisions;  // bit j of collisions[i]: layers i and j collide

    LayerTable() { collisions.fill(0xffffffffu); }
    std::optional<int> Find(std::string_view name) const;
    std::string NameList() const;  // "Default 0, Ground 10, …"
    // A layer written as a number 0..31 or a name; nullopt when it is neither.
    std::optional<int> Read(const nlohmann::json& value) const;
    void Ignore(int a, int b) {
        collisions[a] &= ~(1u << b);
        collisions[b] &= ~(1u << a);
    }
};

// Reads the file's JSON; throws ContentError naming `displayName` and the entry.
LayerTable ReadLayerTable(const nlohmann::json& json, const std::string& displayName);

}  // namespace rumbler
