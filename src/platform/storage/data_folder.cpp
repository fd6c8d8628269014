#include "platform/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace rumbler {
namespace {

constexpr const char* kFolderName = "rumbler";

// $HOME, else the account's home from the password database, else the working folder.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& dataDirOption) {
    if (dataDirOption && !dataDirOption->empty()) return Absolute(*dataDirOption);
    // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG base directory rules
    // say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    return Absolute(HomeFolder() / ".local" / "share" / kFolderName);
}

std::filesystem::path ResolveCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / kFolderName;
    }
    return Absolute(HomeFolder() / ".cache" / kFolderName);
}

}  // namespace rumbler
