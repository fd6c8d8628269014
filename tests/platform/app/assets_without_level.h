#pragma once
// The game's own assets folder, linked into a test folder with one level file left out, so a test
// can play a content level that has no file whichever level files the game holds.
#include <filesystem>
#include <string>

namespace rumbler::testing {

// Links every entry of `from` into `to` except the one named `leftOut`.
inline void LinkEntriesExcept(const std::filesystem::path& from, const std::filesystem::path& to,
                              const std::string& leftOut) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.path().filename() != leftOut)
            std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
}

// `dir`/assets: the game's assets without levels/`map`/`file`.json.
inline std::filesystem::path AssetsWithoutLevel(const std::filesystem::path& dir, const std::string& map,
                                                const std::string& file) {
    const std::filesystem::path real(RUMBLER_SOURCE_ASSETS);
    const auto assets = dir / "assets";
    LinkEntriesExcept(real, assets, "levels");
    LinkEntriesExcept(real / "levels", assets / "levels", map);
    LinkEntriesExcept(real / "levels" / map, assets / "levels" / map, file + ".json");
    return assets;
}

}  // namespace rumbler::testing
