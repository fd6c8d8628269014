/*
 * Draws through ScreenPainter callbacks into the offscreen frame and reads single pixels back,
 * covering placement, tint, clipping, rotation and draw order. The later tests also follow
 * RenderDevice's byte count of its picture copies, to see when a copy is reused, dropped or made
 * in the background. A callback stays registered and runs again on each frame, and it captures the
 * test's locals by reference, so changing a width or alpha between frames changes the next
 * drawing. Frames must therefore run only while those locals exist.
 */
#include "platform/render/device_painter.h"

#include <algorithm>

#include "offscreen_fixture.h"
#include "platform/render/render_device.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/sprite.h"

namespace rumbler {
namespace {

TEST_F(OffscreenScene, ScreenPainterDrawsInBottomLeftPixelsOverTheWorldAndClips) {
    AddSquare({0, 0, 1, 1}, {0, 0, 0});  // the world: a blue square in the middle
    auto green = std::make_shared<Texture>(10, 10, Color{0, 1, 0, 1});
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 20, 10}, {1, 0, 0, 1});
        // The rectangle is x, y, width, height: it covers x 93 to 99 and y 51 to 55, so pixel (95,
        // 53) is green while (91, 58) still shows the world's square.
        p.DrawSprite(Sprite::FromTexture(green), {93, 51, 6, 4}, Color::White());
        // The clip leaves only x 150 to 160 of the yellow rectangle, which starts at 140. That is
        // why 155 is yellow and 145 stays black.
        p.PushClip({150, 0, 10, 108});
        p.FillRect({140, 0, 40, 40}, {1, 1, 0, 1});
        p.PopClip();
    });
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(5, 5), {1, 0, 0, 1});
    ExpectColorNear(Pixel(95, 53), {0, 1, 0, 1});  // over the world's square
    ExpectColorNear(Pixel(91, 58), {0, 0, 1, 1});  // the square around it
    ExpectColorNear(Pixel(155, 20), {1, 1, 0, 1});
    ExpectColorNear(Pixel(145, 20), Color::Black());  // clipped away
}

TEST_F(OffscreenScene, PicturesBlendTheirTintAndStayInsideTheClip) {
    auto green = std::make_shared<Texture>(10, 10, Color{0, 1, 0, 1});
    auto red = std::make_shared<Texture>(10, 10, Color{1, 0, 0, 1});
    auto white = std::make_shared<Texture>(10, 10, Color::White());
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 192, 108}, {0, 0, 1, 1});
        p.DrawSprite(Sprite::FromTexture(green), {10, 10, 20, 20}, {1, 1, 1, 0.5f});
        p.PushClip({50, 0, 10, 108});
        // Spans x 40 to 80 but the clip keeps 50 to 60, so the samples at 45 and 65 check both cut
        // edges.
        p.DrawSprite(Sprite::FromTexture(red), {40, 10, 40, 20}, Color::White());
        p.PopClip();
        p.DrawSprite(Sprite::FromTexture(white), {100, 10, 20, 20}, {1, 1, 0, 1});
    });
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(20, 20), {0, 0.5f, 0.5f, 1});  // half green over blue
    ExpectColorNear(Pixel(55, 20), {1, 0, 0, 1});
    ExpectColorNear(Pixel(45, 20), {0, 0, 1, 1});  // clipped away on both sides
    ExpectColorNear(Pixel(65, 20), {0, 0, 1, 1});
    ExpectColorNear(Pixel(110, 20), {1, 1, 0, 1});  // white tinted yellow
}

TEST_F(OffscreenScene, ATurnedPictureLandsInOrderBetweenOtherDrawsAndInsideTheClip) {
    auto green = std::make_shared<Texture>(10, 10, Color{0, 1, 0, 1});
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 192, 108}, {0, 0, 1, 1});
        p.PushClip({0, 0, 96, 108});  // the left half
        // Turned about its centre (96, 54), the 40-pixel square reaches 20 * √2, about 28.3
        // pixels, along each axis. A point is inside while |dx| + |dy| is below that: (90, 54)
        // gives 6, but (78, 38) gives 18 + 16 = 34, a corner of the unturned box.
        p.DrawSprite(Sprite::FromTexture(green), {76, 34, 40, 40}, Color::White(),
                     45);  // a diamond
        p.PopClip();
        p.FillRect({70, 50, 10, 10}, {1, 0, 0, 1});  // drawn after it: on top
    });
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(90, 54), {0, 1, 0, 1});   // inside the diamond
    ExpectColorNear(Pixel(78, 38), {0, 0, 1, 1});   // inside its box, outside the diamond
    // Only 4 pixels from the centre, so the diamond would cover it; the clip ending at x = 96 is
    // what removes it.
    ExpectColorNear(Pixel(100, 54), {0, 0, 1, 1});  // clipped away
    ExpectColorNear(Pixel(75, 55), {1, 0, 0, 1});
}

TEST_F(OffscreenScene, AFadingPictureReusesOneCopyAndCopiesStayWithinTheirBudget) {
    RenderDevice& device = *display->device();
    auto art = std::make_shared<Texture>(64, 64, Color{0, 1, 0, 1});
    float alpha = 0.1f, side = 30;
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 192, 108}, {0, 0, 1, 1});
        p.DrawSprite(Sprite::FromTexture(art), {10, 10, side, side}, {1, 1, 1, alpha});
    });
    engine.RunFrame(1.0 / 60);
    // The baseline after one drawing. Changing only the alpha must leave this total as it is.
    const size_t oneCopy = device.copyBytes();
    for (alpha = 0.3f; alpha < 1; alpha += 0.2f) {
        engine.RunFrame(1.0 / 60);
        ExpectColorNear(Pixel(20, 20), {0, alpha, 1 - alpha, 1});
    }
    EXPECT_EQ(device.copyBytes(), oneCopy);

    // A picture drawn at a new size every frame, each copy 7 MB or more: older sizes give way.
    alpha = 1;
    size_t most = 0;
    // Ten sizes, from 1300 to 1570. The peak is taken after each frame because older copies can be
    // dropped before the loop ends.
    for (side = 1300; side < 1600; side += 30) {
        engine.RunFrame(1.0 / 60);
        most = std::max(most, device.copyBytes());
    }
    // Without this lower bound the next check would also pass if hardly any copies were kept.
    EXPECT_GT(most, device.copyBudget() / 2);
    EXPECT_LE(most, device.copyBudget() + size_t(1600 * 1600 * 4 * 2));  // the budget and the last frame's
}

TEST_F(OffscreenScene, APictureChangingSizeReusesAFewCopiesAndOneHeldStillIsExact) {
    RenderDevice& device = *display->device();
    auto art = std::make_shared<Texture>(300, 20, Color{0, 1, 0, 1});
    float width = 300;
    // Its right edge at frame x = width - 250.
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 192, 108}, {0, 0, 1, 1});
        p.DrawSprite(Sprite::FromTexture(art), {-250, 40, width, 20}, Color::White());
    });
    engine.RunFrame(1.0 / 60);
    const size_t oneCopy = device.copyBytes();
    for (width = 301; width <= 360; ++width) {
        engine.RunFrame(1.0 / 60);
        // Within a step's half (1 %) of the size asked, centred on it.
        const int edge = int(width) - 250;
        // Up to 1 % of 360 pixels is 3.6, shared between both ends because the picture is centred,
        // so the right edge is off by under 2 pixels and a margin of 3 is enough.
        ExpectColorNear(Pixel(edge - 3, 58), {0, 1, 0, 1});
        ExpectColorNear(Pixel(edge + 3, 58), {0, 0, 1, 1});
    }
    // Ten more copies, each at most about 1.2 times the first (360 / 300), plus the first itself
    // come to about 13, just under the allowance.
    EXPECT_LT(device.copyBytes(), oneCopy * 14);  // some ten steps, not sixty sizes
    width = 333;
    engine.RunFrame(1.0 / 60);
    // The second frame repeats the same width, which is what makes the picture count as held
    // still. Its edge must then be exact: 333 - 250 = 83 is the first blue pixel.
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(82, 58), {0, 1, 0, 1});
    ExpectColorNear(Pixel(83, 58), {0, 0, 1, 1});
}

TEST_F(OffscreenScene, APictureAtANewSizeIsStretchedFromItsCopyUntilItsOwnIsMadeInTheBackground) {
    RenderDevice& device = *display->device();
    auto art = std::make_shared<Texture>(100, 20, Color{0, 1, 0, 1});  // green, its right half red
    for (int x = 50; x < 100; ++x)
        for (int y = 0; y < 20; ++y) art->SetPixel(x, y, {1, 0, 0, 1});
    art->Apply();
    float width = 100;
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 192, 108}, {0, 0, 1, 1});
        p.DrawSprite(Sprite::FromTexture(art), {10, 40, width, 20}, Color::White());
    });
    // At width 160 the picture runs from x 10 to 170 and changes colour at 90. Left at its old
    // width of 100 it would change at 60 and end at 110, so the samples at 85 and 167 would fail.
    auto expectDrawnAt160 = [&] {
        ExpectColorNear(Pixel(12, 50), {0, 1, 0, 1});
        ExpectColorNear(Pixel(85, 50), {0, 1, 0, 1});
        ExpectColorNear(Pixel(96, 50), {1, 0, 0, 1});
        ExpectColorNear(Pixel(167, 50), {1, 0, 0, 1});
        ExpectColorNear(Pixel(174, 50), {0, 0, 1, 1});
    };
    engine.RunFrame(1.0 / 60);
    const size_t oneCopy = device.copyBytes();
    // Lets the next frame stretch an existing copy instead of waiting for one of the right size.
    engine.exactFrame = false;
    width = 160;
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(device.copyBytes(), oneCopy) << "drawn from the copy it had";
    expectDrawnAt160();
    // Waits for the background work, so that the byte count below does not depend on thread
    // timing.
    device.FinishCopies();
    const size_t twoCopies = device.copyBytes();
    EXPECT_GT(twoCopies, oneCopy);
    engine.RunFrame(1.0 / 60);
    expectDrawnAt160();

    // A frame that must be exact (a screenshot) makes its copy before drawing it.
    engine.exactFrame = true;
    width = 120;
    engine.RunFrame(1.0 / 60);
    // No FinishCopies call comes before this check: the exact frame itself must have made the
    // copy.
    EXPECT_GT(device.copyBytes(), twoCopies);
}

}  // namespace
}  // namespace rumbler
