/*
 * Checks three pieces of rendering: a backdrop scaled to the camera's view, a layer that moves by
 * a fraction of the camera's travel, and a texture's opaque flag. The scene tests change the
 * camera, run a frame so the components react, then read the resulting transform; the texture test
 * needs no scene.
 */
#include <gtest/gtest.h>

#include "level/camera/camera_backdrop.h"
#include "level/camera/parallax_layer.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/video/offscreen_display.h"

namespace rumbler {
namespace {

// Member order matters: the engine is constructed before the display that takes it and destroyed
// after it, and the destructor clears the world while both still exist.
struct CameraScene : ::testing::Test {
    Engine engine;
    OffscreenDisplay display{engine, 160, 90};
    GameObject& camera = GameObject::Create("Main Camera");
    CameraScene() {
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>().orthographicSize = 5;
    }
    ~CameraScene() override { engine.world.Clear(); }
};

TEST_F(CameraScene, TheBackdropCoversTheViewAtEveryZoom) {
    GameObject& sky = GameObject::Create("天空", &camera);
    sky.AddComponent<SpriteRenderer>().sprite = "forest/sky";  // 19.2 x 10.8 units
    sky.AddComponent<CameraBackdrop>().cover = 1;
    for (float size : {5.f, 8.f, 20.f}) {
        camera.GetComponent<Camera>()->orthographicSize = size;
        engine.RunFrame(1.0 / 60);
        const float scale = sky.transform().localScale().x;
        EXPECT_GE(10.8f * scale, 2 * size - 1e-3f) << size;
        // The 160 by 90 display gives the 16/9. At size 5 the view is 10 high and 17.78 wide, and
        // a scale of 10 / 10.8 = 0.926 meets both exactly.
        EXPECT_GE(19.2f * scale, 2 * size * 16 / 9 - 1e-3f) << size;
        EXPECT_NEAR(10.8f * scale, 2 * size, 1e-3f) << "no larger than it needs to be";
    }
}

TEST_F(CameraScene, AParallaxLayerFollowsTheCameraByItsShare) {
    GameObject& far = GameObject::Create("远山");
    far.transform().SetPosition({3, 1, 5});
    far.AddComponent<ParallaxLayer>().follow = 0.25f;
    // This frame runs before the camera moves, so the layer has a starting point to measure from;
    // x then ends at 3 + 10 = 13.
    engine.RunFrame(1.0 / 60);
    camera.transform().SetPosition({40, 6, -10});
    engine.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(far.transform().position().x, 3 + 40 * 0.25f);
    EXPECT_FLOAT_EQ(far.transform().position().y, 1);
    EXPECT_FLOAT_EQ(far.transform().position().z, 5);
}

TEST(TextureOpacity, OnlyFullyOpaquePicturesCountAsOpaqueAndAChangeIsSeen) {
    Texture solid(4, 4, Color{0.2f, 0.5f, 1, 1});
    // Asking before the pixel changes means an answer remembered from here would fail the check
    // after Apply.
    EXPECT_TRUE(solid.opaque());
    solid.SetPixel(1, 2, Color{1, 1, 1, 0.5f});
    solid.Apply();
    EXPECT_FALSE(solid.opaque());
    EXPECT_FALSE(Texture(4, 4).opaque());  // cleared pixels are transparent
}

}  // namespace
}  // namespace rumbler
