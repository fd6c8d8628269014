#pragma once
#include <filesystem>
#include <string_view>

namespace rumbler {

// Authored assets (scenes, prefabs, art): $RUMBLER_ASSETS, else PREFIX/share/rumbler/assets of
// an installed game (PREFIX/bin/rumbler), else the source tree's assets/, else assets/ beside
// the executable.
std::filesystem::path SourceAssetsDir();
// Assets the build generates (sounds, music, spoken lines): $RUMBLER_GENERATED_ASSETS, else
// PREFIX/share/rumbler/generated of an installed game, else the build tree's assets/, else
// generated/ beside the executable.
std::filesystem::path GeneratedAssetsDir();
// Joins a resource path ("art/ui/button.svg") to a base folder, refusing paths that would
// leave it (absolute, or with ".." steps). Empty result when refused.
std::filesystem::path ResolveInside(const std::filesystem::path& base, std::string_view relative);

}  // namespace rumbler
