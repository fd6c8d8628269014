/*
 * Finds, reads and caches the JSON files of one assets folder. Scenes, prefabs, levels, art sets
 * and the layer table all go through Load, which does the lookup, the reading and the parsing
 * under one lock. The Has… tests and the name lists look at the disk directly and leave the cache
 * alone.
 */
#include "platform/scene/content_library.h"

#include <algorithm>

#include "platform/assets/asset_paths.h"
#include "platform/scene/content_error.h"
#include "platform/storage/files.h"
#include "platform/storage/json_text.h"

namespace rumbler {

namespace {

std::vector<std::string> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Turns prefabs/Vehicle/Rumbler.json into "Vehicle/Rumbler", the form Load takes.
        // generic_string writes forward slashes on every platform.
        std::filesystem::path rel = std::filesystem::relative(it->path(), folder);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

nlohmann::json ParseContentText(const std::string& text, const std::string& displayName) {
    nlohmann::json json;
    if (std::string problem = ParseJsonText(text, json); !problem.empty())
        throw ContentError(displayName + ": " + problem);
    return json;
}

std::string_view TemplatePath(std::string_view resourcePath) {
    constexpr std::string_view kPrefix = "Prefab/";
    // The result is a view into the caller's text, so it must not outlive that text.
    if (resourcePath.starts_with(kPrefix)) resourcePath.remove_prefix(kPrefix.size());
    return resourcePath;
}

ContentLibrary::ContentLibrary(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

ContentLibrary& ContentLibrary::Shared() {
    static ContentLibrary library(SourceAssetsDir());
    return library;
}

void ContentLibrary::SetAssetsDir(std::filesystem::path assetsDir) {
    std::lock_guard lock(mutex_);
    assetsDir_ = std::move(assetsDir);
    // Cache keys are relative to the assets folder, so the same key would now mean another file.
    // Files already handed out stay alive through their shared_ptr.
    cache_.clear();
    layers_.reset();
}

std::shared_ptr<const ContentFile> ContentLibrary::Load(const std::string& folder, std::string_view name) {
    std::string relative = folder + "/" + std::string(name) + ".json";
    // Held through reading and parsing, so two threads that want the same file parse it once. The
    // mutex isn't recursive: nothing called from here may take it again.
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(relative); it != cache_.end()) return it->second;
    std::string display = assetsDir_.filename().string() + "/" + relative;
    std::filesystem::path file = ResolveInside(assetsDir_ / folder, std::string(name) + ".json");
    if (file.empty() || name.empty()) throw ContentError(display + ": not a name inside the " + folder + " folder");
    // A folder, FIFO or device in the file's place is refused without blocking on it.
    FileRead read = ReadRegularFile(file);
    // Missing is not an error here; each caller decides what nullptr means. Only parsed files
    // enter the cache, so a missing or broken one is tried again on the next call.
    if (read.missing) return nullptr;
    if (!read.bytes) throw ContentError(display + ": cannot read the file (" + read.problem + ")");
    auto parsed = std::make_shared<ContentFile>(ContentFile{display, ParseContentText(*read.bytes, display)});
    cache_.emplace(relative, parsed);
    return parsed;
}

std::shared_ptr<const ContentFile> ContentLibrary::Scene(std::string_view name) {
    return Load("scenes", name);
}

std::shared_ptr<const ContentFile> ContentLibrary::Prefab(std::string_view path) {
    return Load("prefabs", TemplatePath(path));
}

bool ContentLibrary::HasPrefab(std::string_view path) {
    std::filesystem::path file = ResolveInside(assetsDir_ / "prefabs", std::string(TemplatePath(path)) + ".json");
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<const LayerTable> ContentLibrary::Layers() {
    // Load takes the same mutex, so it has to finish before the lock below.
    auto file = Load("config", "physics_layers");
    std::lock_guard lock(mutex_);
    // The table is built once and kept. If ReadLayerTable throws, layers_ stays empty and the next
    // call reports the error again.
    if (!layers_)
        layers_ =
            std::make_shared<const LayerTable>(file ? ReadLayerTable(file->json, file->displayName) : LayerTable());
    return layers_;
}

std::shared_ptr<const ContentFile> ContentLibrary::Level(std::string_view path) {
    return Load("levels", path);
}

std::shared_ptr<const ContentFile> ContentLibrary::LevelArt(std::string_view name) {
    return Load("levels", "art/" + std::string(name));
}

std::string ContentLibrary::LevelDisplayName(std::string_view path) const {
    // Has the same form as the display name made in Load, so messages about a missing level and a
    // broken one name the file alike.
    return assetsDir_.filename().string() + "/levels/" + std::string(path) + ".json";
}

std::vector<std::string> ContentLibrary::LevelPaths() const {
    std::vector<std::string> out = JsonFilesUnder(assetsDir_ / "levels");
    // Art sets live below levels/ as well, but they are not levels.
    std::erase_if(out, [](const std::string& path) { return path.starts_with("art/"); });
    return out;
}

bool ContentLibrary::HasScene(std::string_view name) {
    std::filesystem::path file = ResolveInside(assetsDir_ / "scenes", std::string(name) + ".json");
    std::error_code ec;
    return !name.empty() && !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::vector<std::string> ContentLibrary::SceneNames() const {
    return JsonFilesUnder(assetsDir_ / "scenes");
}
std::vector<std::string> ContentLibrary::PrefabPaths() const {
    return JsonFilesUnder(assetsDir_ / "prefabs");
}

}  // namespace rumbler
