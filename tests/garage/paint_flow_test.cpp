// The committed garage play with the mouse: paint, undo, paint two strokes, save, leave the paint
// tab and come back, hang the key and drive node 1 (the tutorial drive, on a fresh install). The
// painting in the data folder is what was painted, cut to the shell; the level starts with it on
// the vehicle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/render/image_codec.h"
#include "support/headless_game.h"

namespace rumbler::testing {
namespace {

TEST(PaintFlow, APaintingSavedInTheGarageRidesIntoTheLevel) {
    const auto dir = FreshDir("paint-flow");
    HeadlessRun r = RunHeadless(
        dir, "run",
        "--seed 7 --scene House --seconds 7.5 --window 1920x1080 --input " + ScriptPath("paint_and_drive.txt"));
    ASSERT_EQ(r.result.status, 0) << r.result.output;
    auto& state = r.state;
    EXPECT_EQ(state["scene"], "TeachDriveCar");
    EXPECT_EQ(state["game"]["setMatter"]["0"], 0) << "the key rides on the first hook";
    auto painting = LoadImageFile(dir / "data" / "涂鸦_森林.png");
    ASSERT_TRUE(painting);
    EXPECT_EQ(painting->width(), 1200);
    EXPECT_EQ(painting->height(), 520);
    int red = 0, yellow = 0, blue = 0;
    for (const Pixel32& p : painting->rows()) {
        if (p.a != 255) continue;
        red += p.r == 0xff && p.g == 0x5b;
        yellow += p.r == 0xff && p.g == 0xd9;
        blue += p.b == 0xff && p.r == 0x3a;
    }
    EXPECT_GT(red, 5000) << "the wave";
    EXPECT_GT(yellow, 2000) << "the zigzag";
    EXPECT_EQ(blue, 0) << "the undone stroke";
    for (auto [x, y] : {std::pair{0, 0}, {1199, 519}, {2, 260}})
        EXPECT_EQ(ToPixel(painting->GetPixel(x, y)).a, 0) << x << "," << y;
    std::filesystem::remove_all(dir);
}

// The same with the keyboard alone, in Chinese.
TEST(PaintFlow, TheKeyboardAlonePaintsSavesHangsTheKeyAndDrives) {
    const auto dir = FreshDir("paint-keys");
    HeadlessRun r = RunHeadless(dir, "run",
                                "--seed 7 --lang zh --scene House --seconds 6 --window 1920x1080 --input " +
                                    ScriptPath("paint_and_drive_keys.txt"));
    ASSERT_EQ(r.result.status, 0) << r.result.output;
    auto& state = r.state;
    EXPECT_EQ(state["scene"], "TeachDriveCar");
    auto painting = LoadImageFile(dir / "data" / "涂鸦_森林.png");
    ASSERT_TRUE(painting);
    int orange = 0;
    for (const Pixel32& p : painting->rows()) orange += p.a == 255 && p.r == 0xff && p.g == 0x9f;
    EXPECT_GT(orange, 3000);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler::testing
