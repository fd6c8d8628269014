#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace rumbler {

// Whether a named asset exists, by kind ("art", "sound", "prefab", or any kind a system adds).
// "art" (assets/art/<name>.svg|.png|.jpg) and "prefab" (assets/prefabs/<path>.json) are built in;
// the audio system registers "sound". A kind without a checker accepts every name.
using AssetChecker = std::function<bool(const std::filesystem::path& assetsDir, const std::string& name)>;

namespace AssetChecks {
void Register(const std::string& kind, AssetChecker checker);
// Empty when the asset exists, otherwise the reason ("no art named \"forest/tre\"").
std::string Check(const std::filesystem::path& assetsDir, const std::string& kind, const std::string& name);
}  // namespace AssetChecks

}  // namespace rumbler
