#include "platform/render/frame_composer.h"

#include <gtest/gtest.h>

namespace rumbler {
namespace {

// A frame of 8 × 1 pixels, black, and pictures one row high.
class FrameComposerTest : public ::testing::Test {
  protected:
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    FrameComposer composer;
    const SDL_Rect all{0, 0, 8, 1};

    FrameComposerTest() { SDL_FillRect(frame, nullptr, 0xff000000u); }
    ~FrameComposerTest() override { SDL_FreeSurface(frame); }

    static std::shared_ptr<const SpanImage> Row(int width, Pixel32 p) {
        return std::make_shared<SpanImage>(std::vector<Pixel32>(size_t(width), p), width, 1);
    }
    uint32_t At(int x) const { return static_cast<const uint32_t*>(frame->pixels)[x]; }
};

constexpr Pixel32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kHalfBlue{0, 0, 255, 128};

TEST_F(FrameComposerTest, LaterPicturesLandOnTopAndCoveredPartsStayHidden) {
    composer.Add(Row(8, kRed), 0, 0, all);    // the backdrop
    composer.Add(Row(3, kGreen), 0, 0, all);  // two abutting opaque tiles with a gap after
    composer.Add(Row(2, kGreen), 3, 0, all);
    composer.Add(Row(2, kHalfBlue), 4, 0, all);        // translucent, over a tile and the gap
    composer.Add(Row(1, kGreen), 7, 0, {0, 0, 6, 1});  // clipped away: covers nothing
    composer.Flush(*frame);
    EXPECT_EQ(At(0), 0xff00ff00u);
    EXPECT_EQ(At(3), 0xff00ff00u);
    EXPECT_EQ(At(4), 0xff007f80u);  // half blue over green
    EXPECT_EQ(At(5), 0xff7f0080u);  // half blue over red: the gap shows the backdrop
    EXPECT_EQ(At(6), 0xffff0000u);
    EXPECT_EQ(At(7), 0xffff0000u);
    EXPECT_TRUE(composer.empty());
}

TEST_F(FrameComposerTest, ATintedPictureIsMultipliedAndASeeThroughTintCoversNothing) {
    constexpr Pixel32 kWhite{255, 255, 255, 255};
    composer.Add(Row(8, kRed), 0, 0, all);
    composer.Add(Row(4, kGreen)->Tinted(0xffffff80u), 0, 0, all);  // at half alpha: the red shows through
    composer.Add(Row(4, kWhite)->Tinted(0x0000ffffu), 4, 0, all);  // tinted blue, opaque
    composer.Flush(*frame);
    EXPECT_EQ(At(0), 0xff7f8000u);
    EXPECT_EQ(At(3), 0xff7f8000u);
    EXPECT_EQ(At(5), 0xff0000ffu);
}

TEST_F(FrameComposerTest, AStretchedPictureTakesTheNearestPixelAndHidesOnlyWhatItCovers) {
    constexpr Pixel32 kBlue{0, 0, 255, 255}, kClear{};
    composer.Add(Row(8, kRed), 0, 0, all);
    composer.AddScaled(std::make_shared<SpanImage>(std::vector{kBlue, kBlue, kGreen, kGreen}, 4, 1), 0, 0, 6, 1, all);
    // Shrunk to two pixels: its opaque half covers one, the red shows through the other.
    composer.AddScaled(std::make_shared<SpanImage>(std::vector{kGreen, kGreen, kClear, kClear}, 4, 1), 6, 0, 2, 1, all);
    composer.Flush(*frame);
    const uint32_t want[8] = {0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff00ff00u,
                              0xff00ff00u, 0xff00ff00u, 0xff00ff00u, 0xffff0000u};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(x), want[x]) << "pixel " << x;
}

}  // namespace
}  // namespace rumbler
