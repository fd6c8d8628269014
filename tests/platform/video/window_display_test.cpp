#include "platform/video/window_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {

// Sets an environment variable for the scope (empty: unset), then puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A window shows the scene whichever renderer it gets: a GPU one ("") or none, when frames are
// drawn in memory ("software"). SDL's offscreen video driver needs no display.
class WindowDisplayTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowDisplayTest, DrawsTheSceneAndSavesItsFrame) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv renderer("SDL_RENDER_DRIVER", GetParam());
    test_support::TempFolder folder;
    Engine engine;
    auto& camera = engine.world.CreateObject("Camera").AddComponent<Camera>();
    camera.backgroundColor = {1, 0, 0, 1};
    Options options;
    options.windowWidth = 320;
    options.windowHeight = 180;
    WindowDisplay display(engine, options);
    if (!display.ok()) GTEST_SKIP() << "no window can be opened here";
    engine.RunFrame(1.0 / 60);
    display.Present();
    ASSERT_TRUE(display.SaveScreenshot((folder.path() / "frame.png").string()));
    auto frame = LoadImageFile(folder.path() / "frame.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 320);
    const Color middle = frame->GetPixel(160, 90);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowDisplayTest, ::testing::Values("", "software"));

}  // namespace
}  // namespace rumbler
