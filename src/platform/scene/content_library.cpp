#include "platform/scene/content_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/assets/asset_paths.h"
#include "platform/scene/content_error.h"
#include "platform/storage/json_nesting.h"

namespace rumbler {

namespace {

struct LineColumn {
    size_t line = 1, column = 1;
};

// nlohmann reports a byte offset; authors want the line and column (columns count bytes).
LineColumn LocateByte(const std::string& text, size_t byte) {
    LineColumn at;
    for (size_t i = 0; i < std::min(byte, text.size()); ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
    return at;
}

// nlohmann's message after its "[json.exception.parse_error.101] parse error at line 1, column 2: ".
std::string ParseReason(const std::string& what) {
    size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::vector<std::string> JsonFilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), folder);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

nlohmann::json ParseContentText(const std::string& text, const std::string& displayName) {
    if (auto deep = FindTooDeepNesting(text)) {
        LineColumn at = LocateByte(text, *deep);
        throw ContentError(displayName + ": line " + std::to_string(at.line) + ", column " +
                           std::to_string(at.column) + ": nested deeper than " +
                           std::to_string(kMaxJsonNesting) + " levels");
    }
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        // The byte is one past the offending character.
        LineColumn at = LocateByte(text, e.byte > 0 ? e.byte - 1 : 0);
        throw ContentError(displayName + ": line " + std::to_string(at.line) + ", column " +
                           std::to_string(at.column) + ": " + ParseReason(e.what()));
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double ("1e999") is refused without a position.
        throw ContentError(displayName + ": " + ParseReason(e.what()));
    }
}

std::string_view TemplatePath(std::string_view resourcePath) {
    constexpr std::string_view kPrefix = "Prefab/";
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
    cache_.clear();
    layers_.reset();
}

std::shared_ptr<const ContentFile> ContentLibrary::Load(const std::string& folder, std::string_view name) {
    std::string relative = folder + "/" + std::string(name) + ".json";
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(relative); it != cache_.end()) return it->second;
    std::string display = assetsDir_.filename().string() + "/" + relative;
    std::filesystem::path file = ResolveInside(assetsDir_ / folder, std::string(name) + ".json");
    if (file.empty() || name.empty()) throw ContentError(display + ": not a name inside the " + folder + " folder");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) throw ContentError(display + ": cannot read the file");
    auto parsed = std::make_shared<ContentFile>(ContentFile{display, ParseContentText(text.str(), display)});
    cache_.emplace(relative, parsed);
    return parsed;
}

std::shared_ptr<const ContentFile> ContentLibrary::Scene(std::string_view name) { return Load("scenes", name); }

std::shared_ptr<const ContentFile> ContentLibrary::Prefab(std::string_view path) {
    return Load("prefabs", TemplatePath(path));
}

bool ContentLibrary::HasPrefab(std::string_view path) {
    std::filesystem::path file = ResolveInside(assetsDir_ / "prefabs", std::string(TemplatePath(path)) + ".json");
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<const LayerTable> ContentLibrary::Layers() {
    auto file = Load("config", "physics_layers");
    std::lock_guard lock(mutex_);
    if (!layers_)
        layers_ = std::make_shared<const LayerTable>(file ? ReadLayerTable(file->json, file->displayName) : LayerTable());
    return layers_;
}

std::shared_ptr<const ContentFile> ContentLibrary::Level(std::string_view path) { return Load("levels", path); }

std::shared_ptr<const ContentFile> ContentLibrary::LevelArt(std::string_view name) {
    return Load("levels", "art/" + std::string(name));
}

std::string ContentLibrary::LevelDisplayName(std::string_view path) const {
    return assetsDir_.filename().string() + "/levels/" + std::string(path) + ".json";
}

std::vector<std::string> ContentLibrary::LevelPaths() const {
    std::vector<std::string> out = JsonFilesUnder(assetsDir_ / "levels");
    std::erase_if(out, [](const std::string& path) { return path.starts_with("art/"); });
    return out;
}

bool ContentLibrary::HasScene(std::string_view name) {
    std::filesystem::path file = ResolveInside(assetsDir_ / "scenes", std::string(name) + ".json");
    std::error_code ec;
    return !name.empty() && !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::vector<std::string> ContentLibrary::SceneNames() const { return JsonFilesUnder(assetsDir_ / "scenes"); }
std::vector<std::string> ContentLibrary::PrefabPaths() const { return JsonFilesUnder(assetsDir_ / "prefabs"); }

}  // namespace rumbler
