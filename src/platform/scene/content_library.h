#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/layer_table.h"

namespace rumbler {

// One parsed scene or template file.
struct ContentFile {
    std::string displayName;  // "assets/scenes/DriveCar.json", used in every message about it
    nlohmann::json json;
};

// The scene and template files of one assets folder: scenes/<Name>.json and prefabs/<path>.json.
// Parsed files are cached; parsing may run on a loading thread, so the cache is locked.
class ContentLibrary {
  public:
    explicit ContentLibrary(std::filesystem::path assetsDir);
    // The library of SourceAssetsDir(), used by the game and by Templates.
    static ContentLibrary& Shared();

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    // Points the library at another folder and forgets the cache (tests).
    void SetAssetsDir(std::filesystem::path assetsDir);

    // The parsed file, nullptr when there is none; throws ContentError for a malformed file or a
    // name that would leave the folder.
    std::shared_ptr<const ContentFile> Scene(std::string_view name);
    // "Vehicle/Rumbler" or the resource path "Prefab/Vehicle/Rumbler".
    std::shared_ptr<const ContentFile> Prefab(std::string_view path);
    bool HasPrefab(std::string_view path);
    // A level file, "forest/1" → levels/forest/1.json; an art set, "forest" → levels/art/forest.json.
    std::shared_ptr<const ContentFile> Level(std::string_view path);
    std::shared_ptr<const ContentFile> LevelArt(std::string_view name);
    // "assets/levels/forest/1.json", as messages name it.
    std::string LevelDisplayName(std::string_view path) const;
    bool HasScene(std::string_view name);

    // The folder's physics layers (config/physics_layers.json); every pair collides without the
    // file. Throws ContentError for a broken file.
    std::shared_ptr<const LayerTable> Layers();

    // Every scene name and template path in the folder, sorted.
    std::vector<std::string> SceneNames() const;
    std::vector<std::string> PrefabPaths() const;
    // Every level file ("forest/1"), art sets left out.
    std::vector<std::string> LevelPaths() const;

  private:
    std::filesystem::path assetsDir_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const ContentFile>, std::less<>> cache_;  // by relative file
    std::shared_ptr<const LayerTable> layers_;

    std::shared_ptr<const ContentFile> Load(const std::string& folder, std::string_view name);
};

// "Prefab/SpecialFuel/3" → "SpecialFuel/3"; other paths unchanged.
std::string_view TemplatePath(std::string_view resourcePath);

// Parses JSON text that may hold // and /* */ comments; a malformed text throws ContentError
// "<displayName>: line L, column C: <reason>".
nlohmann::json ParseContentText(const std::string& text, const std::string& displayName);

}  // namespace rumbler
