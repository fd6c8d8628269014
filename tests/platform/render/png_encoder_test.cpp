#include "platform/render/png_encoder.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/render/image_codec.h"

namespace rumbler {
namespace {

// Pictures of several bands (their seams included), of one pixel, and of odd widths decode to
// exactly the pixels encoded: noise in the top half, flat colour and see-through pixels below.
TEST(PngEncoder, PicturesOfOneOrManyBandsDecodeToTheSamePixels) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1, 1}, Case{3, 2}, Case{37, 150}, Case{640, 257}}) {
        std::mt19937 random(7);
        std::vector<Pixel32> pixels(size_t(c.width) * size_t(c.height));
        for (size_t i = 0; i < pixels.size(); ++i) {
            const bool noise = i < pixels.size() / 2;
            pixels[i] = noise ? Pixel32{uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())}
                              : Pixel32{200, 30, 90, uint8_t(i % 3 == 0 ? 0 : 255)};
        }
        const std::vector<uint8_t> png = EncodeRgbaPng(pixels.data(), c.width, c.height);
        std::string problem;
        const auto decoded = DecodeImage(png, &problem);
        ASSERT_TRUE(decoded) << c.width << "x" << c.height << ": " << problem;
        EXPECT_EQ(decoded->width(), c.width);
        EXPECT_EQ(decoded->height(), c.height);
        EXPECT_TRUE(decoded->rows() == pixels) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace rumbler
