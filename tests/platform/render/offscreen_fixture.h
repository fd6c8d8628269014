/*
 * Gives rendering tests an engine, a 192 x 108 offscreen display and a black-backed camera, so a
 * test can add objects, run a frame and read pixels back. The camera looks at the origin, which
 * lands at the frame's centre, (96, 54).
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/video/offscreen_display.h"

namespace rumbler {

// An engine drawing into a small offscreen surface, with a camera at the origin.
class OffscreenScene : public ::testing::Test {
  protected:
    // Must stay the first member: the display and AddCamera both use the engine during member
    // initialisation.
    Engine engine;
    std::unique_ptr<OffscreenDisplay> display = std::make_unique<OffscreenDisplay>(engine, 192, 108);
    Camera& camera = AddCamera();

    // The display was built on the engine, so it has to go while the engine still exists.
    ~OffscreenScene() override { display.reset(); }

    Camera& AddCamera() {
        auto& c = engine.world.CreateObject("Camera").AddComponent<Camera>();
        c.orthographicSize = 5;
        c.backgroundColor = Color::Black();
        return c;
    }
    // A flat-colour square sprite one world unit wide.
    SpriteRenderer& AddSquare(Color color, Vec3 at, int order = 0) {
        auto& o = engine.world.CreateObject("Square");
        o.transform().SetLocalPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        // The texture is white so that the renderer's colour alone decides what is seen.
        r.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(100, 100, Color::White())));
        r.color = color;
        r.sortingOrder = order;
        return r;
    }
    Color Pixel(int x, int y) { return display->PixelAt(x, y); }
};

// The tolerance of 0.02 is about 5 of 255 levels, which absorbs rounding in blends. Alpha is not
// compared.
inline void ExpectColorNear(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 0.02f);
    EXPECT_NEAR(got.g, want.g, 0.02f);
    EXPECT_NEAR(got.b, want.b, 0.02f);
}

}  // namespace rumbler
