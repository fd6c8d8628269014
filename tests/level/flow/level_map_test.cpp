// --level-map draws a whole level as one wide picture; every level of the game gets one in the
// build folder (build/<preset>/level_maps/), for designers and reviewers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "level/flow/level_files.h"
#include "platform/app/run_binary.h"

namespace rumbler {
namespace {

// Width and height from a PNG's header; zeros when it is not one.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    const std::string data = testing::ReadText(file);
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](size_t at) {
        return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
               (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(LevelMap, EveryLevelOfTheGameHasItsPicture) {
    const std::filesystem::path levels = std::filesystem::path(RUMBLER_SOURCE_ASSETS) / "levels";
    const std::filesystem::path out = std::filesystem::path(RUMBLER_BINARY).parent_path() / "level_maps";
    std::filesystem::create_directories(out);
    auto data = testing::FreshDir("level-maps");
    for (int level = 1; level <= 45; ++level) {
        const std::string file = *LevelFileOf(level);
        if (!std::filesystem::exists(levels / (file + ".json"))) continue;
        std::string name = file;
        name[name.find('/')] = '_';
        const auto png = out / (name + ".png");
        auto run = testing::RunGame("--level-map " + std::to_string(level) + " --screenshot " + png.string() +
                                    " --data-dir " + (data / "data").string());
        EXPECT_EQ(run.status, 0) << file << ": " << run.output;
        auto [w, h] = PngSize(png);
        EXPECT_GT(w, 4 * h) << file << ": one wide picture of the whole road";
    }
    std::filesystem::remove_all(data);
}

// A level of a test's own, through RUMBLER_ASSETS; and a level with no file.
TEST(LevelMap, DrawsALevelEndToEndAndRefusesALevelWithoutAFile) {
    const std::filesystem::path real(RUMBLER_SOURCE_ASSETS);
    auto dir = testing::FreshDir("level-map");
    const auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "levels" / "desert");
    for (const char* folder : {"art", "prefabs", "config"})
        std::filesystem::create_directory_symlink(real / folder, assets / folder);
    std::filesystem::create_directory_symlink(real / "levels" / "art", assets / "levels" / "art");
    std::ofstream(assets / "levels/desert/3.json") << R"({"art": "forest",
        "ground": {"points": [[0, 0], {"hill": [20, 10, 2]}, [100, 0]]},
        "ends": {"left": {"wall": 5}, "right": {"wall": 5}}, "start": 5, "station": 80,
        "zones": [{"type": "WindTrigger", "from": 40, "to": 60}]})";
    setenv("RUMBLER_ASSETS", assets.c_str(), 1);
    auto run = testing::RunGame("--level-map 18 --screenshot " + (dir / "map.png").string() + " --data-dir " +
                                (dir / "data").string());
    EXPECT_EQ(run.status, 0) << run.output;
    // 100 units of road and 2 either side, 40 pixels a unit; 2 units of hill, 7 below, 12 above.
    EXPECT_EQ(PngSize(dir / "map.png"), std::make_pair(4160, 840));

    auto missing = testing::RunGame("--level-map 19 --screenshot " + (dir / "none.png").string() + " --data-dir " +
                                    (dir / "data").string());
    unsetenv("RUMBLER_ASSETS");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("content level 19: level \"desert/4\" has no level file"), std::string::npos)
        << missing.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
