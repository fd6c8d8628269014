#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rumbler {

// The folder for the preference store, painted shells and the log: the --data-dir option when
// given, else $XDG_DATA_HOME/rumbler (when set to an absolute path), else
// ~/.local/share/rumbler. The result is absolute; the folder is not created here.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirOption);
// The folder for caches that may be deleted at any time (rasterised art): $XDG_CACHE_HOME/rumbler
// (when set to an absolute path), else ~/.cache/rumbler. Not created here.
std::filesystem::path ResolveCacheFolder();

}  // namespace rumbler
