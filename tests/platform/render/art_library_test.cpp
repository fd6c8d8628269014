/*
 * Checks how ArtLibrary turns picture names into sprites: when it rasterises again, what it gives
 * for pictures it cannot use, and when it lets rasters go. The tests watch its rasterisation
 * counter, its byte total and the captured log rather than its internals. Bad files are written to
 * a temporary folder before a library is opened on it, and each failed load must still yield a
 * valid magenta sprite.
 */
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

    // Sharpening adds pixels without changing the size in the world: at least 600 pixels still
    // span about 2 units.
    Sprite sharp = art.Sharpen(first, {600, 600});
    EXPECT_GE(sharp.texture->width(), 600);
    EXPECT_NEAR(sharp.worldSize().x, 2, 0.02f);
    EXPECT_EQ(art.rasterisations(), 2);
    art.Sharpen(first, {580, 580});  // same √2 step
    EXPECT_EQ(art.rasterisations(), 2);
}

// Three loads of two distinct names must give two warnings, so the repeated name adds none. The
// placeholder is one world unit wide.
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
    // The temporary stream above is destroyed at the end of its statement, so the file is flushed
    // and closed before the library reads it.
    ArtLibrary art(folder.path());
    for (int frame = 0; frame < 3; ++frame) {
        Sprite s = art.Load("broken");
        EXPECT_EQ(s.texture->GetPixel(0, 0), (Color{1, 0, 1, 1}));
    }
    // Zero or one is accepted, so the test does not depend on whether a failed parse counts as a
    // rasterisation; three would mean a retry each frame.
    EXPECT_LE(art.rasterisations(), 1);
}

TEST(ArtLibrary, ForgetsRastersNothingHasHeldForAWhile) {
    ArtLibrary art;
    Sprite held = art.Load("engine/sun");
    art.Load("engine/car");  // dropped at once
    const size_t both = art.rasterBytes();
    // The limit is inclusive: after exactly kForgetAfterFrames calls the unheld car is still
    // there, and the next call drops it.
    for (int frame = 0; frame < ArtLibrary::kForgetAfterFrames; ++frame) art.ForgetUnused();
    EXPECT_EQ(art.rasterBytes(), both);
    art.ForgetUnused();
    // Only the sun remains, because the sprite in held still shares its texture. Loading it below
    // therefore returns the same texture without rasterising.
    EXPECT_EQ(art.rasterBytes(), held.texture->rows().size() * sizeof(Pixel32));
    EXPECT_EQ(art.Load("engine/sun").texture, held.texture);
    art.Load("engine/car");
    EXPECT_EQ(art.rasterisations(), 3);  // the car again
}

// A PNG header (signature and IHDR) declaring a size, followed by nothing a decoder could use.
std::string PngHeader(uint32_t width, uint32_t height) {
    // The explicit length of 16 is needed because the literal contains zero bytes, at which a
    // plain C string would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the high byte first: 30000 is 0x7530, written as 00 00 75 30.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\0');
}

TEST(ArtLibrary, PicturesThatLieAboutTheirSizeArePlaceholdersWithOneLineEach) {
    test_support::TempFolder folder;
    const std::string drawn = "><rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";
    // The problem is a fragment that must occur in the reported text. Physical units count at 96
    // pixels an inch: 4000mm / 25.4 * 96 is about 15118.1, reported rounded up as 15119.
    const struct {
        const char* file;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"dot.svg", "<svg width=\".\" height=\".\"" + drawn, "declares no usable size"},
        {"digits.svg", "<svg width=\"" + std::string(45, '9') + "\" height=\"10\"" + drawn, "over the limit"},
        {"huge.svg", "<svg width=\"100000\" height=\"100000\"" + drawn, "100000 x 100000 is over the limit"},
        {"mm.svg", "<svg width=\"4000mm\" height=\"4000mm\"" + drawn, "15119 x 15119 is over the limit"},
        {"inches.svg", "<svg width=\"300in\" height=\"300in\"" + drawn, "over the limit"},
        {"nan.svg", "<svg width=\"nan\" height=\"inf\"" + drawn, "declares no usable size"},
        {"huge.png", PngHeader(30000, 30000), "30000 x 30000 is over the limit"},
        {"zero.png", PngHeader(0, 5), "is empty"},
        {"text.png", "hello", "not a PNG or JPEG"},
        // A broken JPEG header before SVG text: decoded as a JPEG, never handed to the SVG reader.
        {"svg.jpg",
         std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10", 11) + "<svg width=\"6\" height=\"88832\">",
         "cannot be decoded"},
    };
    // Binary mode keeps line-end bytes in the picture headers from being translated on platforms
    // that do so.
    for (const auto& c : cases) std::ofstream(folder.path() / c.file, std::ios::binary) << c.bytes;
    ArtLibrary art(folder.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A case written without its last entry would leave this null, and searching for a null
        // string below is undefined.
        ASSERT_NE(c.problem, nullptr);
        Log::SetCapture(true);
        // Two loads with one captured line expected show that the second load does not log the
        // problem again.
        for (int frame = 0; frame < 2; ++frame) {
            Sprite s = art.Load(
                std::filesystem::path(c.file).stem().string() + std::filesystem::path(c.file).extension().string(),
                1e6f);
            ASSERT_TRUE(s.valid());
            EXPECT_EQ(s.texture->GetPixel(0, 0), (Color{1, 0, 1, 1}));
        }
        auto lines = Log::TakeCapturedLines();
        Log::SetCapture(false);
        // CheckPicture runs after the lines are taken, so nothing it might log can disturb the
        // count of one.
        const std::string problem = ArtLibrary::CheckPicture(folder.path() / c.file);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].second.find(c.file), std::string::npos) << lines[0].second;
    }
}

}  // namespace
}  // namespace rumbler
