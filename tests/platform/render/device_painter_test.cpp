#include "platform/render/device_painter.h"

#include "offscreen_fixture.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/sprite.h"

namespace rumbler {
namespace {

TEST_F(OffscreenScene, ScreenPainterDrawsInBottomLeftPixelsOverTheWorldAndClips) {
    AddSquare({0, 0, 1, 1}, {0, 0, 0});  // the world: a blue square in the middle
    auto green = std::make_shared<Texture>(10, 10, Color{0, 1, 0, 1});
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer, [&](ScreenPainter& p) {
        p.FillRect({0, 0, 20, 10}, {1, 0, 0, 1});
        p.DrawSprite(Sprite::FromTexture(green), {93, 51, 6, 4}, Color::White());
        p.PushClip({150, 0, 10, 108});
        p.FillRect({140, 0, 40, 40}, {1, 1, 0, 1});
        p.PopClip();
    });
    engine.RunFrame(1.0 / 60);
    ExpectColorNear(Pixel(5, 5), {1, 0, 0, 1});
    ExpectColorNear(Pixel(95, 53), {0, 1, 0, 1});    // over the world's square
    ExpectColorNear(Pixel(91, 58), {0, 0, 1, 1});    // the square around it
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

}  // namespace
}  // namespace rumbler
