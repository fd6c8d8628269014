#pragma once
#include <string>

#include "platform/objects/field_codec.h"

namespace rumbler {

// Kinds of asset a scene field may name; each kind has a checker (asset_checks.h).
enum class AssetKind { Art, Sound, Prefab };
const char* AssetKindName(AssetKind kind);  // "art", "sound", "prefab"

// A field that names an asset ("forest/tree", "Audio/点击", "Vehicle/Rumbler"). Loading checks that
// the asset exists, so a misspelt name is a scene error instead of a missing picture at run time.
//   ArtRef sprite;   Field("sprite", &Tree::sprite)   ←   "sprite": "forest/tree"
template <AssetKind K>
struct AssetRef {
    std::string name;  // empty = none
    bool empty() const { return name.empty(); }
    bool operator==(const AssetRef&) const = default;
};
using ArtRef = AssetRef<AssetKind::Art>;
using SoundRef = AssetRef<AssetKind::Sound>;
using PrefabRef = AssetRef<AssetKind::Prefab>;

template <AssetKind K>
struct FieldCodec<AssetRef<K>> {
    static constexpr const char* kTypeName = "asset";
    static void Read(AssetRef<K>& m, const nlohmann::json& v, FieldContext& ctx, const std::string& f) {
        if (v.is_null()) {
            m.name.clear();
            return;
        }
        if (!v.is_string()) ThrowFieldType(f, (std::string("the name of ") + AssetKindName(K)).c_str(), v);
        std::string name = v.get<std::string>();
        if (!name.empty()) ctx.checkAsset(AssetKindName(K), name);
        m.name = std::move(name);
    }
    static nlohmann::json Write(const AssetRef<K>& m) { return m.name; }
};

inline const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Art:
            return "art";
        case AssetKind::Sound:
            return "sound";
        case AssetKind::Prefab:
            return "prefab";
    }
    return "asset";
}

}  // namespace rumbler
