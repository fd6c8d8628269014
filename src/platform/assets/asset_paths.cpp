/*
 * Chooses the two asset root folders and joins relative resource paths to a base. Each root is
 * looked up on first use and kept, so changing its environment variable later has no effect.
 */
#include "platform/assets/asset_paths.h"

#include <cstdlib>
#include <system_error>

namespace rumbler {

namespace {
// An installed game (PREFIX/bin/rumbler) reads PREFIX/share/rumbler/<name>, wherever it was built.
std::filesystem::path FromEnvOr(const char* variable, const char* compiled, const char* name) {
    // An empty variable counts as unset; any other value is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv(variable); env && *env) return env;
    std::error_code ec;
    const auto exeDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (auto installed = exeDir.parent_path() / "share" / "rumbler" / name;
        std::filesystem::is_directory(installed, ec))
        return installed;
    if (std::filesystem::is_directory(compiled, ec)) return compiled;
    return exeDir / name;
}
}  // namespace

std::filesystem::path SourceAssetsDir() {
    static const auto dir = FromEnvOr("RUMBLER_ASSETS", RUMBLER_SOURCE_ASSETS, "assets");
    return dir;
}

std::filesystem::path GeneratedAssetsDir() {
    static const auto dir = FromEnvOr("RUMBLER_GENERATED_ASSETS", RUMBLER_BUILD_ASSETS, "generated");
    return dir;
}

std::filesystem::path ResolveInside(const std::filesystem::path& base, std::string_view relative) {
    std::filesystem::path rel(relative);
    if (rel.empty() || rel.is_absolute()) return {};
    // Compares whole path steps, so "a..b" passes while "art/../x" is refused even though it would
    // stay inside.
    for (const auto& part : rel)
        if (part == "..") return {};
    return base / rel;
}

}  // namespace rumbler
