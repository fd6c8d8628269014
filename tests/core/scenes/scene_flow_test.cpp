#include <gtest/gtest.h>

#include "platform/app/app_hooks.h"

namespace rumbler {
namespace {

// --check-assets knows the scenes the game loads by name: a needed one that is missing fails the
// check; one the game asks for first and skips is only mentioned.
TEST(SceneFlow, TheAssetCheckReportsASceneTheGameNeedsAndDoesNotHave) {
    AppHooks& hooks = AppHooks::Get();
    ASSERT_TRUE(hooks.checkAssets);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(hooks.checkAssets(Options{}), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(hooks.scenesLoadedByCode.contains("House") && !hooks.scenesLoadedByCode.at("House"));

    hooks.scenesLoadedByCode["NoSuchScene"] = false;
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int status = hooks.checkAssets(Options{});
    ::testing::internal::GetCapturedStdout();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    hooks.scenesLoadedByCode.erase("NoSuchScene");
    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("the game loads scene \"NoSuchScene\", but assets/scenes/NoSuchScene.json is missing"),
              std::string::npos)
        << errors;
}

}  // namespace
}  // namespace rumbler
