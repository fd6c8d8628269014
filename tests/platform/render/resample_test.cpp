#include "platform/render/resample.h"

#include <gtest/gtest.h>

namespace rumbler {
namespace {

// Makes a 5 × 4 picture one whose every texel differs; the corner texel is see-through with a
// colour.
void Number(Texture& t) {
    for (int i = 0; i < 20; ++i)
        t.mutableRows()[size_t(i)] = {uint8_t(i * 12), uint8_t(200 - i * 7), 90, uint8_t(60 + i * 9)};
    t.mutableRows()[0] = {10, 20, 30, 0};
}

TEST(Resample, AtItsOwnSizeARegionComesOutTexelForTexelWithSeeThroughTexelsClear) {
    Texture t(5, 4);
    Number(t);
    const std::vector<Pixel32> whole = Resample(t, 0, 0, 5, 4, 5, 4);
    ASSERT_EQ(whole.size(), 20u);
    EXPECT_EQ(whole[0], Pixel32{});
    for (size_t i = 1; i < 20; ++i) EXPECT_EQ(whole[i], t.rows()[i]) << i;
    const std::vector<Pixel32> part = Resample(t, 1, 2, 3, 2, 3, 2);  // texels (1..3, 2..3)
    ASSERT_EQ(part.size(), 6u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(part[size_t(y * 3 + x)], t.RawPixel(1 + x, 2 + y)) << x << "," << y;
}

}  // namespace
}  // namespace rumbler
