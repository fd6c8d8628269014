#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace rumbler {

// Finds the file of a sound resource path. "Audio/开车背景" names "开车背景.<ext>" in the first
// folder of `folders` that has one, for the sound file extensions the mixer decodes (a recipe
// or note file beside it is never taken). "Audio/中文/x" looks in the subfolder "中文".
// The "Audio/" prefix is optional. Paths that would leave a folder (absolute, "..") find
// nothing. Returns an empty path when nothing matches.
std::filesystem::path LocateClipFile(const std::vector<std::filesystem::path>& folders, std::string_view resourcePath);

// True for a resource path that may be looked up at all (not empty, no "..", not absolute).
bool IsSafeClipPath(std::string_view resourcePath);

}  // namespace rumbler
