// The physics layers are named and their matrix defined once per assets folder: objects name
// their layer, and every scene starts from the folder's matrix.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/engine.h"
#include "platform/app/run_binary.h"
#include "platform/objects/game_object.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/content_error.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/scene_files.h"

namespace rumbler {
namespace {

TEST(LayerTable, NamesLayersAndIgnoresPairsByNameOrNumber) {
    // The first pair names its layers and the second gives the same number twice, which turns off
    // a layer's collisions with itself.
    LayerTable t = ReadLayerTable(nlohmann::json::parse(R"({"layers": {"Ground": 10, "Car": 11},
                                                             "ignore": [["Car", "Ground"], [11, 11]]})"),
                                  "layers.json");
    EXPECT_EQ(t.Read("Ground"), 10);
    EXPECT_EQ(t.Read(3), 3);
    // An unknown name and a number past 31 both read as nullopt instead of throwing, so a caller
    // has to test the result.
    EXPECT_EQ(t.Read("Sky"), std::nullopt);
    EXPECT_EQ(t.Read(32), std::nullopt);
    // Row a of the matrix is a bit mask whose bit b is set when layers a and b collide. The pair
    // Car, Ground clears bit 11 of row 10 and bit 10 of row 11; bit 10 of row 10 is in no pair and
    // stays set.
    EXPECT_FALSE((t.collisions[10] >> 11) & 1u);
    EXPECT_FALSE((t.collisions[11] >> 10) & 1u) << "both ways";
    EXPECT_FALSE((t.collisions[11] >> 11) & 1u);
    EXPECT_TRUE((t.collisions[10] >> 10) & 1u);

    // In turn: a layer number past 31, a pair with an undefined name, a pair with one entry, an
    // unknown key, and a document that is not an object.
    for (const char* bad : {R"({"layers": {"Ground": 40}})", R"({"ignore": [["Sky", 1]]})", R"({"ignore": [[1]]})",
                            R"({"layer": {}})", "[]"})
        EXPECT_THROW(ReadLayerTable(nlohmann::json::parse(bad), "layers.json"), ContentError) << bad;
}

// A scene with no settings of its own gets the folder's matrix, and its objects' layer names.
TEST(LayerTable, EverySceneOfTheFolderStartsFromItsMatrix) {
    auto dir = testing::FreshDir("layer-table");
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "config");
    std::ofstream(dir / "config/physics_layers.json")
        << R"({"layers": {"Ground": 10, "Car": 11}, "ignore": [["Car", "Ground"]]})";
    std::ofstream(dir / "scenes/Plain.json") << R"({"objects": [{"name": "Floor", "layer": "Ground"}]})";
    std::ofstream(dir / "scenes/Named.json") << R"({"objects": [{"name": "Floor", "layer": "Sky"}]})";
    Engine engine;
    ContentLibrary library(dir);
    BuildSceneFromFile(engine.world, "Plain", library);
    EXPECT_EQ(engine.world.Find("Floor")->layer(), 10);
    EXPECT_FALSE(PhysicsSystem::Get().settings.LayerCollides(10, 11));
    // Caught by hand because the message matters: it must give the object, the key, the accepted
    // range and the defined layers.
    try {
        BuildSceneFromFile(engine.world, "Named", library);
        ADD_FAILURE() << "an unknown layer name is an error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Floor: \"layer\" expects a whole number 0..31 or a layer name; no layer "
                                             "is named \"Sky\" (Car 11, Ground 10)"),
                  std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
