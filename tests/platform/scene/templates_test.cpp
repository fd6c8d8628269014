/*
 * Tests loading and instantiating templates by resource path through the shared content library.
 * The library serves the whole process, so the fixture points it at the test assets before each
 * test and puts the former folder back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/scene/templates.h"
#include "scene_test_types.h"

namespace rumbler {
namespace {

using testing::SceneData;
using testing::SceneTestPower;

// The fixture has the same name as the class under test, and inside a test the plain name means
// the fixture. The calls below therefore need the rumbler:: prefix.
class Templates : public ::testing::Test {
  protected:
    Engine engine;
    // Read while the fixture is constructed, which GoogleTest does before SetUp changes the
    // folder.
    std::filesystem::path previous = ContentLibrary::Shared().assetsDir();
    void SetUp() override { ContentLibrary::Shared().SetAssetsDir(SceneData("assets")); }
    void TearDown() override { ContentLibrary::Shared().SetAssetsDir(previous); }
};

TEST_F(Templates, LoadByResourcePathAnswersNoneForAMissingTemplate) {
    EXPECT_NE(rumbler::Templates::Load("Prefab/SpecialFuel/3"), nullptr);
    // The leading Prefab/ is optional: both spellings have to find the same template.
    EXPECT_NE(rumbler::Templates::Load("SpecialFuel/3"), nullptr);
    EXPECT_EQ(rumbler::Templates::Load("Prefab/SpecialFuel/99"), nullptr);
    EXPECT_EQ(rumbler::Templates::Instantiate("Prefab/SpecialFuel/99", nullptr), nullptr);
    EXPECT_EQ(engine.world.objectCount(), 0u);
}

TEST_F(Templates, InstantiateBuildsAnAwakeCopyUnderTheParentEachTime) {
    std::vector<std::string> log;
    SceneTestPower::log = &log;
    GameObject& hook = engine.world.CreateObject("Hook");
    GameObject* a = rumbler::Templates::Instantiate("Prefab/SpecialFuel/3", &hook);
    GameObject* b = rumbler::Templates::Instantiate("Prefab/SpecialFuel/3", &hook);
    SceneTestPower::log = nullptr;
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), &hook);
    EXPECT_EQ(hook.transform().childCount(), 2);
    auto* power = a->GetComponent<SceneTestPower>();
    EXPECT_EQ(power->level, 3);
    EXPECT_EQ(power->button.get(), a) << "@/ alone is the template's root";
    EXPECT_TRUE(power->buttonKnownAtAwake);
    // The log was detached right after the two calls and before a frame ran, so both Awake entries
    // must come from inside Instantiate.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake:Fuel3", "Awake:Fuel3"}));
    engine.RunFrame(1.0 / 60);
    // Hook and the two copies make 3; a helper object left by either call would raise the count.
    EXPECT_EQ(engine.world.objectCount(), 3u) << "no holder objects are left";
}

}  // namespace
}  // namespace rumbler
