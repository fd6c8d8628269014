// Which level file a content level plays, and what a played level without one does.
#include <gtest/gtest.h>

#include <cstdlib>

#include "level/flow/level_files.h"
#include "platform/app/assets_without_level.h"
#include "platform/app/run_binary.h"

namespace rumbler {
namespace {

TEST(ContentLevelFiles, EachContentLevelHasItsMapsFile) {
    const std::pair<int, std::optional<std::string>> cases[] = {
        {1, "forest/1"}, {14, "forest/14"}, {15, "forest/15"}, {16, "desert/1"},  {30, "desert/15"},
        {31, "snow/1"},  {45, "snow/15"},   {0, std::nullopt}, {46, std::nullopt}};
    for (const auto& [level, file] : cases) EXPECT_EQ(LevelFileOf(level), file) << level;
}

// Content level 44 (on the snow mountain) with its file taken away: the run stops with the content
// error instead of dropping the vehicle into an empty world.
TEST(ContentLevelFiles, PlayingALevelWithoutAFileIsAContentErrorNamingIt) {
    auto dir = testing::FreshDir("level-without-file");
    setenv("RUMBLER_ASSETS", testing::AssetsWithoutLevel(dir, "snow", "14").c_str(), 1);
    auto run =
        testing::RunGame("--headless --scene DriveCar --level 44 --frames 30 --data-dir " + (dir / "data").string());
    unsetenv("RUMBLER_ASSETS");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("content level 44"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("levels/snow/14.json"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
