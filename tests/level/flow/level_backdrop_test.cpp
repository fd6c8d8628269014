// The driving level's sky and parallax rows show the pictures of the played level's map, and its
// rain falls the way the map's art set says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/app/run_binary.h"

namespace rumbler {
namespace {

// The game's own assets, with the desert and snow art sets' sampler roads as the first level of
// their maps.
std::filesystem::path AssetsWithSamplerLevels(const std::filesystem::path& dir) {
    const std::filesystem::path real(RUMBLER_SOURCE_ASSETS);
    const auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "levels");
    for (const auto& entry : std::filesystem::directory_iterator(real))
        if (entry.path().filename() != "levels")
            std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
    for (const char* folder : {"art", "forest", "tutorial"})
        std::filesystem::create_directory_symlink(real / "levels" / folder, assets / "levels" / folder);
    for (const std::string map : {"desert", "snow"}) {
        std::filesystem::create_directories(assets / "levels" / map);
        std::filesystem::copy_file(std::filesystem::path(RUMBLER_TEST_DATA) / "levels" / (map + "_sampler.json"),
                                   assets / "levels" / map / "1.json");
    }
    return assets;
}

// The snow sampler starts in a rain zone: there the rain falls as snow.
TEST(LevelBackdrop, EachMapShowsItsOwnSkyRowsAndRain) {
    const auto dir = testing::FreshDir("level-backdrop");
    setenv("RUMBLER_ASSETS", AssetsWithSamplerLevels(dir).c_str(), 1);
    struct Case {
        int level;
        nlohmann::json backdrop;
        const char* rainLook;
        bool raining;
    };
    const Case cases[] = {
        {2,
         {{"sky", "forest/sky"}, {"rows", {"forest/mountains_far", "forest/hills_mid", "forest/trees_near"}}},
         "rain",
         false},
        {16, {{"sky", "desert/sky"}, {"rows", {"desert/dunes_far", "desert/dunes_mid", ""}}}, "rain", false},
        {31, {{"sky", "snow/sky"}, {"rows", {"snow/peaks_far", "snow/hills_mid", "snow/pines_near"}}}, "snow", true}};
    for (const Case& c : cases) {
        const auto state = dir / ("state" + std::to_string(c.level) + ".json");
        auto run =
            testing::RunGame("--headless --scene DriveCar --level " + std::to_string(c.level) +
                             " --frames 30 --state " + state.string() + " --data-dir " + (dir / "data").string());
        ASSERT_EQ(run.status, 0) << "level " << c.level << ": " << run.output;
        const auto level = nlohmann::json::parse(testing::ReadText(state))["level"];
        EXPECT_EQ(level["backdrop"], c.backdrop) << "level " << c.level;
        EXPECT_EQ(level["rain"]["look"], c.rainLook) << "level " << c.level;
        EXPECT_EQ(level["rain"]["intensity"].get<double>() > 0, c.raining) << "level " << c.level;
    }
    unsetenv("RUMBLER_ASSETS");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
