/*
 * Runs the built game as a separate process without a window, lets it save a screenshot of the
 * scene EngineTest, and checks the picture's size and two of its colours.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/image_codec.h"

namespace rumbler {
namespace {

TEST(Screenshot, TheHeadlessBinarySavesTheTestSceneAtFullHd) {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("rumbler-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto shot = dir / "shot.png";
    // SDL's dummy drivers let the game start on a machine without a screen or sound.
    std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + RUMBLER_BINARY +
                          "' --headless --scene EngineTest --seconds 1 --screenshot 0.5:" + shot.string() +
                          " --data-dir " + dir.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto image = LoadImageFile(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 1920);
    EXPECT_EQ(image->height(), 1080);
    Color sky = image->GetPixel(960, 700);  // above the car, below the banner
    EXPECT_GT(sky.b, 0.8f);
    EXPECT_GT(sky.b, sky.r);
    Color hill = image->GetPixel(300, 200);
    EXPECT_GT(hill.g, hill.r);
    EXPECT_GT(hill.g, hill.b);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
