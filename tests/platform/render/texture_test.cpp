/*
 * Checks that a texture comes back from PNG unchanged and right way up, and that failed decoding
 * leaves its target alone.
 */
#include "platform/render/texture.h"

#include <gtest/gtest.h>

#include "platform/render/image_codec.h"

namespace rumbler {
namespace {

TEST(Texture, PixelsSurviveAPngRoundTripWithTheOriginAtTheBottomLeft) {
    Texture t(3, 2, Color::Clear());
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(2, 1, {0, 0, 1, 0.5f});
    t.SetPixel(9, 9, {1, 1, 1, 1});  // outside: ignored
    std::vector<uint8_t> png = EncodePng(t);
    ASSERT_FALSE(png.empty());
    // Starts at another size on purpose, so the checks below prove that decoding resized it.
    Texture back(1, 1);
    ASSERT_TRUE(DecodeImage(png, back));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.rows(), t.rows());
    EXPECT_EQ(back.GetPixel(0, 0), (Color{1, 0, 0, 1}));
    // Index 5 is row 1 × width 3 + column 2, counting rows from the bottom.
    EXPECT_EQ(back.GetPixels()[5], t.GetPixel(2, 1));
}

TEST(Texture, DecodingGarbageFailsAndLeavesTheTexture) {
    Texture t(2, 2, Color::White());
    EXPECT_FALSE(DecodeImage(std::vector<uint8_t>{1, 2, 3, 4}, t));
    EXPECT_FALSE(DecodeImage(std::vector<uint8_t>{}, t));
    EXPECT_EQ(t.width(), 2);
}

}  // namespace
}  // namespace rumbler
