/*
 * Checks the validation of asset folders at two levels. CheckAssetFolder is called directly on
 * prepared good and broken folders, and the game binary is run with --check-assets on a temporary
 * copy of the assets. That copy reaches the game through an environment variable which the child
 * process inherits. Each command test spoils its own copy with a few files, runs the game, and
 * compares the exit status and the messages.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/app/run_binary.h"
#include "platform/scene/asset_check.h"
#include "scene_test_types.h"

namespace rumbler {
namespace {

using testing::SceneData;

TEST(CheckAssets, ReportsEveryErrorOfEveryFileAndPassesAGoodFolder) {
    AssetCheckReport good = CheckAssetFolder(SceneData("assets"));
    // Comparing with an empty list, instead of asking for the size, makes a failure print the
    // errors themselves.
    EXPECT_EQ(good.errors, std::vector<std::string>{});
    EXPECT_EQ(good.scenes, 2u);
    EXPECT_EQ(good.prefabs, 2u);

    AssetCheckReport broken = CheckAssetFolder(SceneData("broken"));
    EXPECT_EQ(broken.scenes, 17u);
    std::string all;
    // Joins the messages so that a fragment is found whichever error holds it; their order is not
    // tested.
    for (const auto& e : broken.errors) all += e + "\n";
    for (const char* fragment :
         {"malformed.json: line 2", "unknown component \"NoSuchThing\"", "unknown field \"sped\"",
          "field \"speed\": expects", "names no object", "must start with", "no art named", "no template named",
          "template cycle", "has no object", "unknown setting", "\"layer\" expects", "unknown key \"colour\"",
          "transform: field \"position\"", "field \"scale\": expects a number, got 1e+39",
          "removeComponents: the object has no component"})
        EXPECT_NE(all.find(fragment), std::string::npos) << fragment << " missing from:\n" << all;
    EXPECT_EQ(std::count(broken.errors.begin(), broken.errors.end(), broken.errors.front()), 1) << "each error once";
}

// A copy of the whole assets folder, checked by the game binary through RUMBLER_ASSETS.
class CheckAssetsCommand : public ::testing::Test {
  protected:
    // The folder is itself named assets, as the expected messages start their paths with that
    // name. It sits one level below the fresh folder, so TearDown removes the parent.
    std::filesystem::path assets = rumbler::testing::FreshDir("check-assets") / "assets";
    void SetUp() override {
        for (const char* folder : {"art", "audio", "config", "levels", "prefabs", "scenes", "tutorial"}) {
            // The target must exist first: a recursive copy into an existing folder puts the
            // contents straight into it.
            std::filesystem::create_directories(assets / folder);
            std::filesystem::copy(std::filesystem::path(RUMBLER_SOURCE_ASSETS) / folder, assets / folder,
                                  std::filesystem::copy_options::recursive);
        }
        // Set before any RunGame, because a child process takes its environment when it starts.
        // The variable belongs to the whole test process, so TearDown has to unset it.
        setenv("RUMBLER_ASSETS", assets.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("RUMBLER_ASSETS");
        std::filesystem::remove_all(assets.parent_path());
    }
};

TEST_F(CheckAssetsCommand, PassesOnAGoodFolderAndFailsWithEveryMessageOnABrokenCopy) {
    auto ok = rumbler::testing::RunGame("--check-assets");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("pictures: no errors"), std::string::npos) << ok.output;

    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the game reads it.
    std::ofstream(assets / "scenes/Broken.json")
        << "{ \"objects\": [ { \"name\": \"x\", \"components\": [ { \"type\": \"Nope\" } ] } ] }";
    std::ofstream(assets / "prefabs/Bad.json") << "{ \"name\": \"b\", \"layer\": \"top\" }";
    auto bad = rumbler::testing::RunGame("--check-assets");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.output.find("assets/scenes/Broken.json: x: unknown component \"Nope\""), std::string::npos)
        << bad.output;
    EXPECT_NE(bad.output.find("assets/prefabs/Bad.json: b: \"layer\" expects"), std::string::npos) << bad.output;
    // One error from each spoiled file; a higher count would mean a repeated or a false message.
    EXPECT_NE(bad.output.find(": 2 errors"), std::string::npos) << bad.output;

    // The two spoiled files are still there, so the exit status would be non-zero anyway; only the
    // message proves that the missing scene was noticed.
    std::filesystem::remove(assets / "scenes/House.json");
    auto missing = rumbler::testing::RunGame("--check-assets");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("the game loads scene \"House\", but assets/scenes/House.json is missing"),
              std::string::npos)
        << missing.output;
}

// A component's required children (declared with its registration) are checked in scenes and
// templates alike, nested ones named by their path; an optional child may be missing.
TEST_F(CheckAssetsCommand, AMissingRequiredChildNamesTheFileTheObjectTheComponentAndThePath) {
    // Both has its two children and passes, while Flag lacks "en". Key must add no error either,
    // which the total of 2 at the end confirms.
    std::ofstream(assets / "scenes/Languages.json") << R"({ "objects": [ { "name": "Canvas", "children": [
        { "name": "Both", "components": [ { "type": "ChangeCnOrEn" } ],
          "children": [ { "name": "cn" }, { "name": "en" } ] },
        { "name": "Flag", "components": [ { "type": "ChangeCnOrEn" } ], "children": [ { "name": "cn" } ] },
        { "name": "Key", "components": [ { "type": "GameEndKey" } ] } ] } ] })";
    // The child 输入 exists but has no child 刹车按钮, so the message must give the whole path, not just
    // the first step.
    std::ofstream(assets / "prefabs/Brake.json")
        << R"({ "name": "刹车装置", "components": [ { "type": "BrakeDevice" } ],
        "children": [ { "name": "输入" } ] })";
    auto r = rumbler::testing::RunGame("--check-assets");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("assets/scenes/Languages.json: Canvas/Flag: ChangeCnOrEn needs the child \"en\""),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("assets/prefabs/Brake.json: 刹车装置: BrakeDevice needs the child \"输入/刹车按钮\""),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(": 2 errors"), std::string::npos) << r.output;
}

TEST_F(CheckAssetsCommand, AHeadlessRunOfABrokenSceneExitsTwoWithTheMessage) {
    // The JSON is well formed and the layer is a number, but 99 lies outside 0..31, so the range
    // check has to catch it.
    std::ofstream(assets / "scenes/Broken.json") << "{ \"objects\": [ { \"name\": \"x\", \"layer\": 99 } ] }";
    auto dir = rumbler::testing::FreshDir("broken-run");
    auto r = rumbler::testing::RunGame("--headless --frames 5 --scene Broken --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("assets/scenes/Broken.json: x: \"layer\" expects a whole number 0..31, got 99"),
              std::string::npos)
        << r.output;
    // Broken.json is still in the folder: a normal run is stopped by errors in the scene it loads,
    // not by those in another one.
    auto fine =
        rumbler::testing::RunGame("--headless --frames 5 --scene engine/Sample --data-dir " + (dir / "data").string());
    EXPECT_EQ(fine.status, 0) << fine.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rumbler
