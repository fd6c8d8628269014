// The driving level's sky and parallax rows show the pictures of the played level's map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/app/run_binary.h"

namespace rumbler {
namespace {

// The game's own assets, with the desert art set's sampler road as the first desert level.
std::filesystem::path AssetsWithADesertLevel(const std::filesystem::path& dir) {
    const std::filesystem::path real(RUMBLER_SOURCE_ASSETS);
    const auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "levels" / "desert");
    for (const auto& entry : std::filesystem::directory_iterator(real))
        if (entry.path().filename() != "levels")
            std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
    for (const char* folder : {"art", "forest", "tutorial"})
        std::filesystem::create_directory_symlink(real / "levels" / folder, assets / "levels" / folder);
    std::filesystem::copy_file(std::filesystem::path(RUMBLER_TEST_DATA) / "levels" / "desert_sampler.json",
                               assets / "levels" / "desert" / "1.json");
    return assets;
}

TEST(LevelBackdrop, ADesertLevelShowsTheDunesAndAForestLevelTheForestRows) {
    const auto dir = testing::FreshDir("level-backdrop");
    setenv("RUMBLER_ASSETS", AssetsWithADesertLevel(dir).c_str(), 1);
    const std::pair<int, nlohmann::json> cases[] = {
        {2, {{"sky", "forest/sky"}, {"rows", {"forest/mountains_far", "forest/hills_mid", "forest/trees_near"}}}},
        {16, {{"sky", "desert/sky"}, {"rows", {"desert/dunes_far", "desert/dunes_mid", ""}}}}};
    for (const auto& [level, backdrop] : cases) {
        const auto state = dir / ("state" + std::to_string(level) + ".json");
        auto run = testing::RunGame("--headless --scene DriveCar --level " + std::to_string(level) +
                                    " --frames 5 --state " + state.string() + " --data-dir " + (dir / "data").string());
        ASSERT_EQ(run.status, 0) << "level " << level << ": " << run.output;
        EXPECT_EQ(nlohmann::json::parse(testing::ReadText(state))["level"]["backdrop"], backdrop) << "level " << level;
    }
    unsetenv("RUMBLER_ASSETS");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
