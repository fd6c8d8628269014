/*
 * Keeps a table from asset kind to the function that tells whether a name exists, with art and
 * prefab filled in from the start. Check looks up the kind, runs its checker and words the
 * failure; Register adds a kind or replaces one.
 */
#include "platform/scene/asset_checks.h"

#include <map>

#include "platform/assets/asset_paths.h"
#include "platform/scene/content_library.h"

namespace rumbler {

namespace {

bool FileExists(const std::filesystem::path& file) {
    // ResolveInside gives an empty path for a name that would leave the folder, so such a name
    // counts as missing.
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

bool ArtExists(const std::filesystem::path& assetsDir, const std::string& name) {
    for (const char* extension : {".svg", ".png", ".jpg"})
        if (FileExists(ResolveInside(assetsDir / "art", name + extension))) return true;
    return false;
}

bool PrefabExists(const std::filesystem::path& assetsDir, const std::string& name) {
    return FileExists(ResolveInside(assetsDir / "prefabs", std::string(TemplatePath(name)) + ".json"));
}

std::map<std::string, AssetChecker>& Checkers() {
    // Built on first use, so Register works however early it is called.
    static std::map<std::string, AssetChecker> checkers{{"art", ArtExists}, {"prefab", PrefabExists}};
    return checkers;
}

}  // namespace

void AssetChecks::Register(const std::string& kind, AssetChecker checker) {
    Checkers()[kind] = std::move(checker);
}

std::string AssetChecks::Check(const std::filesystem::path& assetsDir, const std::string& kind,
                               const std::string& name) {
    auto it = Checkers().find(kind);
    if (it == Checkers().end() || it->second(assetsDir, name)) return {};
    return "no " + kind + " named \"" + name + "\"";
}

}  // namespace rumbler
