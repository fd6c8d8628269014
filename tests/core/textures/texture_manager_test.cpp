/*
 * Checks that pictures survive a trip through files and that a camera can be captured without
 * lasting changes to its target. Each test starts with an emptied directory and a reset manager;
 * names map to paths through GetTexturePath, and reading decodes the file or gives null.
 */
#include <gtest/gtest.h>

#include "core/textures/texture_manager.h"
#include "platform/render/image_codec.h"
#include "platform/render/offscreen_fixture.h"
#include "platform/storage/files.h"

namespace rumbler {
namespace {

class Pictures : public OffscreenScene {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("rumbler-tm-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine.files = std::make_unique<Files>(dir);
        // Without a target texture of its own a camera is captured at this size, hence the width
        // of 192 below.
        engine.input.SetScreenSize({192, 108});
        TextureManager::ResetMainForTests();
    }
    void TearDown() override {
        TextureManager::ResetMainForTests();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(Pictures, ANeverSavedNameReadsAsNoneWhileByteReadLeavesAnEmptyFile) {
    TextureManager& tm = TextureManager::Main();
    // The order matters: ByteRead creates the file, so the check that ReadTexture creates none has
    // to come first.
    EXPECT_EQ(tm.ReadTexture("森林"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(tm.GetTexturePath("森林")));
    EXPECT_TRUE(tm.ByteRead("森林").empty());
    EXPECT_TRUE(std::filesystem::exists(tm.GetTexturePath("森林")));
    EXPECT_EQ(tm.ReadTexture("森林"), nullptr) << "an empty file does not decode";
}

TEST_F(Pictures, APaintingSavedAndReadBackKeepsItsSizeAndPixels) {
    TextureManager& tm = TextureManager::Main();
    Texture painting(7, 5, Color::Clear());
    // Marks in opposite corners, one of them half transparent, would show a flipped image or a
    // lost alpha channel.
    painting.SetPixel(0, 0, {1, 0, 0, 1});
    painting.SetPixel(6, 4, {0, 0, 1, 0.5f});
    tm.SaveTexture2D(painting, "沙漠");
    auto back = tm.ReadTexture("沙漠");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 7);
    EXPECT_EQ(back->height(), 5);
    EXPECT_EQ(back->rows(), painting.rows());
    auto sprite = tm.ReadSprite("沙漠");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    tm.DeleteTexture("沙漠");
    EXPECT_EQ(tm.ReadTexture("沙漠"), nullptr);
}

TEST_F(Pictures, CapturingACameraLeavesItsTargetAsItWas) {
    camera.backgroundColor = {0, 1, 0, 1};
    TextureManager& tm = TextureManager::Main();
    auto shot = tm.PrintCamera(camera);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 192);
    EXPECT_EQ(camera.targetTexture, nullptr);
    Color c = shot->GetPixel(10, 10);
    EXPECT_GT(c.g, 0.9f);
    // With a 32x16 target the shot takes that size, and the same target must be in place
    // afterwards.
    auto own = std::make_shared<RenderTexture>(32, 16);
    camera.targetTexture = own;
    auto second = tm.PrintCameraSaveAndReturn(camera, "shot");
    EXPECT_EQ(camera.targetTexture, own);
    EXPECT_EQ(second->width(), 32);
    EXPECT_NE(tm.ReadTexture("shot"), nullptr);
}

}  // namespace
}  // namespace rumbler
