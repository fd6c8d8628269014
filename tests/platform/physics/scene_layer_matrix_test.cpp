// A scene file's layer matrix must reach the simulation when the scene activates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/content_library.h"
#include "platform/scene/scene_files.h"

namespace rumbler {
namespace {

// A crate on layer 12 dropped onto a floor on layer 11, with or without the pair ignored.
std::string CrateScene(bool ignore) {
    const std::string settings = ignore ? R"("settings": {"layerCollisions": {"ignore": [[11, 12]]}},)" : "";
    return "{" + settings + R"(
 "objects": [
  {"name": "Floor", "layer": 11, "transform": {"position": [0, 0]},
   "components": [{"type": "BoxCollider", "size": [10, 1]}]},
  {"name": "Crate", "layer": 12, "transform": {"position": [0, 1.5]},
   "components": [{"type": "Rigidbody", "mass": 1}, {"type": "BoxCollider", "size": [1, 1]}]}]})";
}

class SceneLayerMatrix : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("rumbler_layer_matrix_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    Engine engine;

    void SetUp() override {
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "Ignoring.json") << CrateScene(true);
        std::ofstream(dir / "scenes" / "Plain.json") << CrateScene(false);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The crate's height after one second on the loaded scene.
    float CrateHeightAfterASecond(const std::string& scene) {
        ContentLibrary library{dir};
        engine.world.Clear();
        BuildSceneFromFile(engine.world, scene, library);
        for (int i = 0; i < 60; ++i) engine.RunFrame(1.0 / 60);
        return engine.world.Find("Crate")->transform().position().y;
    }
};

TEST_F(SceneLayerMatrix, IgnoredPairsPassThroughAndTheNextSceneCollidesAgain) {
    EXPECT_LT(CrateHeightAfterASecond("Ignoring"), 0) << "the crate falls through the ignored floor";
    EXPECT_FALSE(PhysicsSystem::Get().settings.LayerCollides(12, 11));
    // A scene without the block restores every pair.
    EXPECT_NEAR(CrateHeightAfterASecond("Plain"), 1.0f, 0.05f) << "the crate rests on the floor";
    EXPECT_TRUE(PhysicsSystem::Get().settings.LayerCollides(11, 12));
}

}  // namespace
}  // namespace rumbler
