/*
 * Checks which art an image requests, and at what pixel scale, from its sprite, its size on screen
 * and its visibility. Each image is asked directly for its wants, without a frame being run or
 * anything being loaded.
 */
#include <gtest/gtest.h>

#include "platform/render/art_library.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

using ImageArt = UiFixture;

// Reduces the requests to pairs of name and scale, which compare and print without further help.
std::vector<std::pair<std::string, float>> Wanted(const Image& image) {
    std::vector<ArtLibrary::Request> out;
    image.WantArt(out);
    std::vector<std::pair<std::string, float>> wanted;
    for (const auto& r : out) wanted.emplace_back(r.name, r.pixelScale);
    return wanted;
}

TEST_F(ImageArt, AnImageAsksForItsArtAsAuthoredAndAtItsSizeOnScreenOnce) {
    // hud/btn_play is authored 160 × 160; the canvas is at its reference size.
    using Wants = std::vector<std::pair<std::string, float>>;
    // The first request is at scale 1, the second at the larger of the two size ratios: 320 / 160
    // = 2 over 240 / 160 = 1.5. Keeping the aspect fits the art into the rect, so the smaller
    // ratio, 1.5, counts. At 80 px the ratio is below 1 and no second request is made.
    const struct {
        Vec2 size;
        bool preserveAspect;
        Wants wanted;
    } kCases[] = {
        {{160, 160}, false, {{"hud/btn_play", 1}}},
        {{320, 240}, false, {{"hud/btn_play", 1}, {"hud/btn_play", 2}}},
        {{320, 240}, true, {{"hud/btn_play", 1}, {"hud/btn_play", 1.5f}}},  // fitted into the rect
        {{80, 80}, false, {{"hud/btn_play", 1}}},
    };
    for (const auto& c : kCases) {
        auto& image = *Element("Button", nullptr, {0, 0}, c.size).GetComponent<Image>();
        image.sprite = "hud/btn_play";
        image.preserveAspect = c.preserveAspect;
        EXPECT_EQ(Wanted(image), c.wanted) << c.size.x << " x " << c.size.y;
        // An image remembers what it has asked for, so calling Wanted has an effect: a second call
        // in a row answers nothing.
        EXPECT_TRUE(Wanted(image).empty()) << "asked again while nothing changed";
    }
}

TEST_F(ImageArt, HiddenImagesAndPlainRectanglesAskForNothing) {
    auto& transparent = *Element("Clear", nullptr, {0, 0}, {320, 320}).GetComponent<Image>();
    transparent.sprite = "hud/btn_play";
    transparent.color.a = 0;
    auto& inactive = *Element("Off", nullptr, {0, 0}, {320, 320}).GetComponent<Image>();
    inactive.sprite = "hud/btn_play";
    inactive.gameObject().SetActive(false);
    // Visible and active, but without a sprite there is no art to name.
    auto& plain = *Element("Plain", nullptr, {0, 0}, {320, 320}).GetComponent<Image>();
    for (const Image* image : {&transparent, &inactive, &plain}) EXPECT_TRUE(Wanted(*image).empty());
}

}  // namespace
}  // namespace rumbler::test
