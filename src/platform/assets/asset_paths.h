#pragma once
#include <filesystem>
#include <string_view>

namespace rumbler {

// Authored assets (scenes, prefabs, art): $RUMBLER_ASSETS, else the source tree's assets/,
// else assets/ beside the executable.
std::filesystem::path SourceAssetsDir();
// Assets the build generates (sounds, music): $RUMBLER_GENERATED_ASSETS, else the build tree's
// assets/, else generated/ beside the executable.
std::filesystem::path GeneratedAssetsDir();
// Joins a resource path ("art/ui/button.svg") to a base folder, refusing paths that would
// leave it (absolute, or with ".." steps). Empty result when refused.
std::filesystem::path ResolveInside(const std::filesystem::path& base, std::string_view relative);

}  // namespace rumbler
