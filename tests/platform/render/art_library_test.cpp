#include "platform/render/art_library.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../storage/temp_folder.h"
#include "platform/log/log.h"

namespace rumbler {
namespace {

TEST(ArtLibrary, RasterisesAnSvgOncePerSizeAndKeepsItsWorldSize) {
    ArtLibrary art;
    Sprite first = art.Load("engine/sun");
    Sprite again = art.Load("engine/sun");
    EXPECT_EQ(art.rasterisations(), 1);
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_FLOAT_EQ(first.worldSize().x, 2);  // 200 authored pixels

    Sprite sharp = art.Sharpen(first, {600, 600});
    EXPECT_GE(sharp.texture->width(), 600);
    EXPECT_NEAR(sharp.worldSize().x, 2, 0.02f);
    EXPECT_EQ(art.rasterisations(), 2);
    art.Sharpen(first, {580, 580});  // same √2 step
    EXPECT_EQ(art.rasterisations(), 2);
}

TEST(ArtLibrary, MissingOrRefusedArtIsAMagentaPlaceholderLoggedOnce) {
    ArtLibrary art;
    Log::SetCapture(true);
    for (const char* name : {"engine/no-such-picture", "../../etc/passwd", "engine/no-such-picture"}) {
        Sprite s = art.Load(name);
        ASSERT_TRUE(s.valid()) << name;
        Color c = s.texture->GetPixel(10, 10);
        EXPECT_EQ(c, (Color{1, 0, 1, 1})) << name;
        EXPECT_FLOAT_EQ(s.worldSize().x, 1);
    }
    auto lines = Log::TakeCapturedLines();
    Log::SetCapture(false);
    int warnings = 0;
    for (auto& [level, line] : lines) warnings += level == LogLevel::Warning;
    EXPECT_EQ(warnings, 2);
}

TEST(ArtLibrary, ABrokenSvgIsAPlaceholderAndIsNotRetriedEveryFrame) {
    test_support::TempFolder folder;
    // The parser reads the size but nothing to draw.
    std::ofstream(folder.path() / "broken.svg") << "<svg width=\"50\" height=\"50\"><<<not svg";
    ArtLibrary art(folder.path());
    for (int frame = 0; frame < 3; ++frame) {
        Sprite s = art.Load("broken");
        EXPECT_EQ(s.texture->GetPixel(0, 0), (Color{1, 0, 1, 1}));
    }
    EXPECT_LE(art.rasterisations(), 1);
}

TEST(ArtLibrary, ForgetsRastersNothingHasHeldForAWhile) {
    ArtLibrary art;
    Sprite held = art.Load("engine/sun");
    art.Load("engine/car");  // dropped at once
    const size_t both = art.rasterBytes();
    for (int frame = 0; frame < ArtLibrary::kForgetAfterFrames; ++frame) art.ForgetUnused();
    EXPECT_EQ(art.rasterBytes(), both);
    art.ForgetUnused();
    EXPECT_EQ(art.rasterBytes(), held.texture->rows().size() * sizeof(Pixel32));
    EXPECT_EQ(art.Load("engine/sun").texture, held.texture);
    art.Load("engine/car");
    EXPECT_EQ(art.rasterisations(), 3);  // the car again
}

}  // namespace
}  // namespace rumbler
