// Level files: what a layout expands into, how a scene's level slots build only the level being
// played, and every kind of broken level file reported with its file and place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/app/engine.h"
#include "platform/app/run_binary.h"
#include "platform/effects/rain_look.h"
#include "platform/objects/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/edge_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/asset_check.h"
#include "platform/scene/level_expand.h"
#include "platform/scene/level_slots.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/tree_builder.h"

namespace rumbler {
namespace {

// A flat start, one hill, a ramp up to a higher plateau; fuel on the flat, the station on the plateau.
const char* const kGoodLevel = R"({
 "art": "forest",
 "ground": {"friction": 0.5, "points": [[-20, 0], {"hill": [0, 12, 2]}, [20, 0], [30, 2], [60, 2]]},
 "ends": {"left": {"wall": 6}, "right": {"cliff": 5}},
 "start": -5,
 "station": 50,
 "props": [{"prefab": "Fuel/Large", "name": "燃料块", "x": -10, "above": 0.36},
           {"prefab": "Fuel/Small", "x": 25, "y": 4}],
 "decor": [{"art": "tree", "x": 40, "scale": 0.8}],
 "zones": [{"type": "RainTrigger", "from": 35, "to": 45, "height": 12}]
})";

// An assets folder of the game's own art, templates and art sets, with level files of a test's own.
class LevelFiles : public ::testing::Test {
  protected:
    // The assets folder sits one level down in the fresh folder, so TearDown removes its parent to
    // leave nothing behind.
    std::filesystem::path assets = testing::FreshDir("levels") / "assets";

    // Links the real art, prefabs, config and art sets, but makes levels/forest and scenes as
    // real, empty folders for the tests to write into. The game's own level files are not linked,
    // so the level counts in the asset check reports come from what a test wrote.
    void SetUp() override {
        const std::filesystem::path real(RUMBLER_SOURCE_ASSETS);
        std::filesystem::create_directories(assets / "levels" / "forest");
        std::filesystem::create_directories(assets / "scenes");
        for (const char* folder : {"art", "prefabs", "config"})
            if (std::filesystem::exists(real / folder))
                std::filesystem::create_directory_symlink(real / folder, assets / folder);
        std::filesystem::create_directory_symlink(real / "levels" / "art", assets / "levels" / "art");
    }
    void TearDown() override {
        // The chooser is static and outlives the fixture, so one left set would pick slots in the
        // next test. The remove_all below deletes the symlinks themselves and does not follow
        // them, so the real assets stay untouched.
        LevelSlots::SetChooser({});
        std::filesystem::remove_all(assets.parent_path());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it. A stream does not create folders: the target folder must exist first.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(assets / relative) << text; }
};

// Follows a level through its stages: LoadLevel turns the file into a layout and an object tree,
// CheckLevelLayout looks over the layout, and TreeBuilder makes the tree into objects under the
// holder. RunAll and ResolveReferences come before the objects are examined.
TEST_F(LevelFiles, ALevelExpandsIntoGroundEndsPropsDecorZonesAndTheStation) {
    Write("levels/forest/1.json", kGoodLevel);
    Engine engine;
    ContentLibrary library(assets);
    ErrorSink errors;
    LoadedLevel level = LoadLevel(library, "forest/1", "1", errors);
    EXPECT_EQ(CheckLevelLayout(level.layout), std::vector<std::string>{});
    GameObject& holder = engine.world.CreateObject("holder");
    holder.SetActive(false);
    TreeBuilder builder(engine.world, library, errors);
    GameObject* root = builder.AddTemplate(level.tree, holder);
    builder.RunAll();
    builder.ResolveReferences();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf()) << "layouts wait for the level start to activate them";

    GameObject* ground = root->Find("地面");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer(), kGroundLayer);
    auto* edge = ground->GetComponent<EdgeCollider>();
    ASSERT_NE(edge, nullptr);
    // Point 0 is [-20, 0], then the hill [0, 12, 2] gives points 1 to 25, half a unit apart, and
    // the last three entries give one point each. The hill's middle is therefore point 1 + 12 =
    // 13, at x = 12 * 0.5 = 6 and at the full height of 2.
    ASSERT_EQ(edge->points.size(), 1u + 25u + 3u) << "a point, a hill of 24 segments, three points";
    EXPECT_FLOAT_EQ(edge->points[13].y, 2) << "the hill's top, half way along it";
    EXPECT_FLOAT_EQ(edge->points[13].x, 6);
    EXPECT_FLOAT_EQ(edge->friction, 0.5f);
    // The hill's picture stands on the road with its crest (nine tenths of the picture up) at the
    // collider's top, so what drives over it is what is drawn.
    GameObject* hill = ground->Find("山丘0");
    ASSERT_NE(hill, nullptr) << "a picture over the hill";
    auto* hillArt = hill->GetComponent<SpriteRenderer>();
    hillArt->currentSprite();
    Vec2 low, high;
    ASSERT_TRUE(hillArt->WorldBounds(low, high));
    // The picture is sunk 0.05 into the road, so its foot is at -0.05 and its crest at 1.95. Those
    // 2 units are nine tenths of the picture, which makes it about 2.22 high with its top edge
    // near 2.17. Changing the sink or the crest share moves the drawn hill away from the collider.
    EXPECT_NEAR(low.y, -0.05, 0.01) << "its foot on the road";
    EXPECT_NEAR(low.y + 0.9f * (high.y - low.y), 2 - 0.05, 0.01)
        << "its crest at the hill's height, sunk as its foot is";
    // The picture is stretched over exactly the hill's stretch of road, x 0 to 12.
    EXPECT_NEAR(low.x, 0, 0.01);
    EXPECT_NEAR(high.x, 12, 0.01);

    // Props stand on the ground at their x, or at a height of their own.
    EXPECT_FLOAT_EQ(root->Find("燃料块")->transform().position().y, 0.36f);
    // The station gives no height in the file, so it takes the ground's: x 50 lies between [30, 2]
    // and [60, 2], where the road is at 2.
    GameObject* station = root->Find("终点设施");
    ASSERT_NE(station, nullptr);
    EXPECT_FLOAT_EQ(station->transform().position().x, 50);
    EXPECT_FLOAT_EQ(station->transform().position().y, 2) << "on the plateau";
    EXPECT_FLOAT_EQ(root->Find("起点")->transform().position().x, -5);

    // Both ends are solid, on the ground layer, standing at the ground's first and last point.
    for (const char* end : {"左端", "右端"}) {
        GameObject* wall = root->Find(end);
        ASSERT_NE(wall, nullptr) << end;
        EXPECT_EQ(wall->layer(), kGroundLayer);
        auto* box = wall->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger);
    }
    // Each end's position lies half a unit inward from the ground's outer point: -20 becomes -19.5
    // for the wall and 60 becomes 59.5 for the cliff. The two kinds of end follow the same rule.
    EXPECT_NEAR(root->Find("左端")->transform().position().x, -19.5f, 1e-4f);
    EXPECT_NEAR(root->Find("右端")->transform().position().x, 59.5f, 1e-4f);

    // The zone covers its stretch of road as a trigger carrying its component.
    GameObject* zone = root->Find("区域1");
    // The first zone is numbered 1, while hills and road runs are counted from 0.
    ASSERT_NE(zone, nullptr);
    auto* trigger = zone->GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger);
    // From 35 to 45 gives a box 10 wide whose centre is at (35 + 45) / 2 = 40.
    EXPECT_FLOAT_EQ(trigger->size.x, 10);
    EXPECT_FLOAT_EQ(zone->transform().position().x, 40);
    // The two are the trigger box and the RainTrigger that the zone's type names.
    EXPECT_EQ(zone->components().size(), 2u);
}

// A gap leaves the road open: the collider is one edge per run of road, the ground's pictures stop
// at the gap's edges with an earth wall down each side, and what stands over the gap (a bridge)
// stands at the road's height there.
TEST_F(LevelFiles, AGapSplitsTheRoadIntoRunsWithEarthWallsAtItsEdges) {
    // The gaps are listed right to left on purpose of the check below: the runs must still come
    // out numbered from left to right. Both gaps have road on either side, so two gaps leave three
    // runs.
    Write("levels/forest/1.json", R"({"art": "forest",
     "ground": {"points": [[-20, 0], [10, 0], [40, 3], [80, 3]], "gaps": [{"from": 52, "to": 64}, {"from": 18, "to": 30}]},
     "ends": {"left": {"wall": 6}, "right": {"wall": 6}}, "start": -5, "station": 70,
     "props": [{"prefab": "Mechanisms/OverheadBridge", "name": "桥", "x": 24}]})");
    Engine engine;
    ContentLibrary library(assets);
    ErrorSink errors;
    LoadedLevel level = LoadLevel(library, "forest/1", "1", errors);
    EXPECT_EQ(CheckLevelLayout(level.layout), std::vector<std::string>{});
    // The test for a gap excludes its edges, so an object placed exactly at x 18 still counts as
    // standing on road.
    EXPECT_TRUE(level.layout.InGap(24));
    EXPECT_FALSE(level.layout.InGap(18)) << "a gap's edge is road";
    GameObject& holder = engine.world.CreateObject("holder");
    TreeBuilder builder(engine.world, library, errors);
    GameObject* root = builder.AddTemplate(level.tree, holder);
    builder.RunAll();
    builder.ResolveReferences();
    ASSERT_NE(root, nullptr);
    GameObject* ground = root->Find("地面");
    ASSERT_NE(ground, nullptr);
    // With gaps the ground object itself carries no collider. One collider over all the points
    // would join the runs with a line across each gap, so every run gets a child object with its
    // own.
    EXPECT_EQ(ground->GetComponent<EdgeCollider>(), nullptr);
    // A run is cut at the gap's edges with a point added at the road's height there. From [10, 0]
    // to [40, 3] the road climbs 0.1 per unit, so the edge at x 18 is at 0.8 and the one at x 30
    // is at 2. Past x 40 the road is flat, so the edges at 52 and 64 are at 3.
    const std::vector<std::vector<Vec2>> runs = {
        {{-20, 0}, {10, 0}, {18, 0.8f}}, {{30, 2}, {40, 3}, {52, 3}}, {{64, 3}, {80, 3}}};
    for (size_t r = 0; r < runs.size(); ++r) {
        GameObject* run = ground->Find("路段" + std::to_string(r));
        ASSERT_NE(run, nullptr) << r;
        EXPECT_EQ(run->layer(), kGroundLayer);
        auto* edge = run->GetComponent<EdgeCollider>();
        ASSERT_NE(edge, nullptr);
        ASSERT_EQ(edge->points.size(), runs[r].size()) << "run " << r;
        for (size_t i = 0; i < runs[r].size(); ++i) {
            EXPECT_NEAR(edge->points[i].x, runs[r][i].x, 1e-4f) << "run " << r << " point " << i;
            EXPECT_NEAR(edge->points[i].y, runs[r][i].y, 1e-4f) << "run " << r << " point " << i;
        }
    }
    // Runs are numbered without holes, so a missing number 3 shows that there are no more than
    // three.
    EXPECT_EQ(ground->Find("路段3"), nullptr);
    for (const auto& child : ground->transform().children()) {
        const std::string& name = child->name;
        // The runs and the earth walls are children of the ground too; just the surface and deep
        // earth pieces are held to the gap's edges here.
        if (!name.starts_with("地面") && !name.starts_with("深土")) continue;
        const float x = child->transform().position().x;  // pieces are 10 wide
        // A piece reaches 5 to each side of its position and must end by the gap's left edge or
        // begin at its right one. For the gap from 18 to 30 a piece at x 13 ends at 18 and passes,
        // while one at x 14 reaches 19 and fails. The 1e-3 allows for float rounding.
        for (auto [from, to] : {std::pair{18.f, 30.f}, std::pair{52.f, 64.f}})
            EXPECT_TRUE(x + 5 <= from + 1e-3f || x - 5 >= to - 1e-3f) << name << " at x " << x << " hangs over a gap";
    }
    int walls = 0;
    // starts_with gives a bool, which adds 0 or 1.
    for (const auto& child : ground->transform().children()) walls += child->name.starts_with("崖");
    EXPECT_EQ(walls, 4) << "an earth wall on each side of both gaps";
    // The height comes from the road's line as if it had no gap: x 24 is 14 past the foot of the
    // slope, and 14 * 0.1 = 1.4.
    EXPECT_NEAR(root->Find("桥")->transform().position().y, 1.4f, 1e-4f) << "the road's height over the gap";
}

// One art set's expectations. The set's name serves as the level folder, the start of the
// sampler's file name and the prefix of its pictures, so the three must agree. The pictures are
// the ones that must be drawn; others from the set may be drawn as well.
struct ArtSetCase {
    const char* set;       // the art set and its sampler road, tests/data/levels/<set>_sampler.json
    const char* rainLook;  // what the set makes the rain look like, "" for the scene's own rain
    std::vector<const char*> pictures;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time, beside the one LevelFiles already has.
class ArtSetSamplers : public LevelFiles, public ::testing::WithParamInterface<ArtSetCase> {};

// A level naming a map's art set is clean in the asset check (every picture it names exists and
// rasterises) and builds with that set's pictures on its ground, ends and decor, never the forest's.
TEST_P(ArtSetSamplers, ChecksCleanAndDrawsInItsOwnPictures) {
    const std::string set = GetParam().set;
    std::filesystem::create_directories(assets / "levels" / set);
    // The sampler is copied in as 1.json, which makes it the level "<set>/1" that LoadLevel asks
    // for below.
    std::filesystem::copy_file(std::filesystem::path(RUMBLER_TEST_DATA) / "levels" / (set + "_sampler.json"),
                               assets / "levels" / set / "1.json");
    // The check runs over the whole folder before anything is built, so a missing picture shows up
    // here with its file and not as an absent sprite further down. The linked art set files do not
    // count as levels, hence the count of 1.
    const AssetCheckReport report = CheckAssetFolder(assets);
    EXPECT_EQ(report.errors, std::vector<std::string>{});
    EXPECT_EQ(report.levels, 1u);

    Engine engine;
    ContentLibrary library(assets);
    ErrorSink errors;
    LoadedLevel level = LoadLevel(library, set + "/1", "1", errors);
    GameObject& holder = engine.world.CreateObject("holder");
    TreeBuilder builder(engine.world, library, errors);
    GameObject* root = builder.AddTemplate(level.tree, holder);
    builder.RunAll();
    ASSERT_NE(root, nullptr);
    std::set<std::string> drawn;
    // Walks the object tree from the root down, collecting the sprite names it meets. It is a
    // std::function because a plain lambda cannot call itself by name.
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (auto* sprite = o.GetComponent<SpriteRenderer>()) {
            EXPECT_FALSE(sprite->sprite.starts_with("forest/")) << o.name << " draws " << sprite->sprite;
            drawn.insert(sprite->sprite);
        }
        for (const auto& child : o.transform().children()) visit(*child);
    };
    visit(*root);
    for (const char* picture : GetParam().pictures) EXPECT_TRUE(drawn.contains(set + "/" + picture)) << picture;
    const RainLook* look = root->GetComponentInChildren<RainLook>(true);
    // A level without a RainLook reads as the empty string, which is what a set that keeps the
    // scene's own rain expects.
    EXPECT_EQ(look ? look->look : "", GetParam().rainLook);
}

// The last argument names each test after its set, so a failure ends in /desert or /snow instead
// of an index. GoogleTest wants such names unique and made of letters, digits and underscores,
// which limits what a new set can be called here.
INSTANTIATE_TEST_SUITE_P(Maps, ArtSetSamplers,
                         ::testing::Values(ArtSetCase{"desert",
                                                      "",
                                                      {"ground", "sand", "hill", "ruin_wall", "mesa", "cliff", "palm",
                                                       "cactus", "shrub", "flowers", "rock", "ruins", "oasis",
                                                       "sign_start", "sign_goal"}},
                                           ArtSetCase{"snow",
                                                      "snow",
                                                      {"ground", "rock_deep", "hill", "snow_fence", "crag", "ice_wall",
                                                       "pine", "bush", "snowdrops", "rock", "snowman", "ice_cave",
                                                       "frozen_lake", "lantern", "drift", "sign_start", "sign_goal"}}),
                         [](const auto& param) { return std::string(param.param.set); });

// An art set's rain entry names a known look and only the settings a rain look takes.
TEST(LevelArtSets, ARainEntryNeedsAKnownLookAndOnlyItsOwnSettings) {
    // An empty second string marks an entry that must be accepted without errors; otherwise it is
    // the start of the error that must follow the file's name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"look": "snow", "color": "#ffffffe0"})", ""},
        {R"({"look": "rain"})", ""},
        {R"({"look": "hail"})", "rain: expects {\"look\": \"rain\" or \"snow\""},
        {R"("snow")", "rain: expects {"},
        {R"({"look": "snow", "speed": 2})", "rain.speed: not a rain setting"},
    };
    for (const auto& [rain, fragment] : cases) {
        // The sink gathers the errors here, so that ReadLevelArtSet returns even for a bad entry
        // and both its errors and its result can be examined.
        ErrorSink errors(true);
        const ContentFile file{"levels/art/test.json", nlohmann::json::parse(std::string(R"({"rain": )") + rain + "}")};
        const LevelArtSet art = ReadLevelArtSet(file, errors);
        std::string all;
        for (const std::string& e : errors.errors()) all += e + "\n";
        // An accepted entry keeps its look, while a rejected one leaves rain null, so a level
        // never gets a partly valid rain setting.
        if (*fragment == 0) {
            EXPECT_EQ(all, "") << rain;
            EXPECT_EQ(art.rain["look"], nlohmann::json::parse(rain)["look"]) << rain;
        } else {
            EXPECT_NE(all.find(std::string("levels/art/test.json: ") + fragment), std::string::npos)
                << rain << ": " << all;
            EXPECT_TRUE(art.rain.is_null()) << rain;
        }
    }
}

// The slots of a scene build only the level the chooser names; the others stay empty and keep
// their places, so layouts are still found by child index.
TEST_F(LevelFiles, OnlyTheChosenSlotIsBuiltAndAChosenSlotWithoutAFileIsAnError) {
    // Of the three levels the scene's slots name, just forest/2 gets a file. The plain object "0"
    // comes first, so a level's number is also its child index.
    Write("levels/forest/2.json", kGoodLevel);
    Write("scenes/Slots.json", R"({"objects": [{"name": "森林", "children": [
        {"name": "0"}, {"level": "forest/1"}, {"level": "forest/2"}, {"level": "forest/3", "name": "三"}]}]})");
    Engine engine;
    ContentLibrary library(assets);
    // The chooser gives the level's id and a label; the label opens the error message, which tells
    // the reader what asked for the missing level.
    LevelSlots::SetChooser([] { return std::optional<PlayedLevel>({"forest/3", "content level 3"}); });
    try {
        BuildSceneFromFile(engine.world, "Slots", library);
        FAIL() << "forest/3 is chosen and has no file";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("content level 3: level \"forest/3\" has no level file"),
                  std::string::npos)
            << e.what();
    }

    // With forest/2 chosen the same scene must load, although forest/1 and forest/3 still have no
    // files: a missing file matters only for the slot that is played.
    LevelSlots::SetChooser([] { return std::optional<PlayedLevel>({"forest/2", "content level 2"}); });
    // Drops whatever the failed build left in the world, so the lookups below find the second
    // build's objects.
    engine.world.Clear();
    // Loaded in the background as the game loads it: the level is read on the loading thread.
    engine.world.SetSceneBuilder([&](World& w, const std::string& n) { BuildSceneFromFile(w, n, library); });
    auto& loader = engine.System<SceneLoader>();
    loader.budget.stepsPerFrame = 400;  // waits for the loading thread
    loader.LoadSceneAsync("Slots", library);
    // The load spreads over frames, so frames are run until the scene becomes the active one. The
    // limit of 600 turns a load that does not finish into a failed lookup below instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && engine.world.activeSceneName() != "Slots"; ++frame) engine.RunFrame(1.0 / 60);
    GameObject* map = engine.world.Find("森林");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->transform().childCount(), 4);
    const auto& slots = map->transform().children();
    // A slot without a name of its own is called by its number, while the name given in the file
    // wins, as "三" does at index 3.
    EXPECT_EQ(slots[1]->name, "1");
    EXPECT_EQ(slots[1]->transform().childCount(), 0) << "a slot not played is empty";
    EXPECT_EQ(slots[2]->name, "2");
    EXPECT_NE(slots[2]->Find("地面"), nullptr) << "the played slot holds its level";
    // The played level is built but left inactive, like any other layout.
    EXPECT_FALSE(slots[2]->activeSelf());
    EXPECT_EQ(slots[3]->name, "三");
}

// A slot may lay its level out from a file of its own: chosen by the level it stands for, built
// from its file, while the scene building the same level elsewhere keeps to the level's own file.
TEST_F(LevelFiles, ASlotWithItsOwnFileBuildsThatFileForItsLevel) {
    // The two files differ in the station alone, at x 50 in the level's own file and 45 in the
    // slot's, so the station's place tells which file was built.
    Write("levels/forest/1.json", kGoodLevel);
    std::filesystem::create_directories(assets / "levels" / "tutorial");
    std::string own = kGoodLevel;
    // The 13 is the length of the text "station": 50 with its quotes, colon and space. If the good
    // level's station changes, this search finds nothing and replace throws, so both must be
    // changed together.
    own.replace(own.find("\"station\": 50"), 13, "\"station\": 45");
    Write("levels/tutorial/drive.json", own);
    Write("scenes/Own.json", R"({"objects": [{"name": "森林", "children": [
        {"name": "0"}, {"level": "forest/1", "file": "tutorial/drive", "name": "1"}]}]})");
    Engine engine;
    ContentLibrary library(assets);
    LevelSlots::SetChooser([] { return std::optional<PlayedLevel>({"forest/1", "content level 1"}); });
    engine.world.SetSceneBuilder([&](World& w, const std::string& n) { BuildSceneFromFile(w, n, library); });
    auto& loader = engine.System<SceneLoader>();
    loader.budget.stepsPerFrame = 400;
    loader.LoadSceneAsync("Own", library);
    for (int frame = 0; frame < 600 && engine.world.activeSceneName() != "Own"; ++frame) engine.RunFrame(1.0 / 60);
    GameObject* station = engine.world.Find("森林/1/终点设施");
    ASSERT_NE(station, nullptr);
    EXPECT_FLOAT_EQ(station->transform().position().x, 45) << "built from the slot's own file";

    // Now the chooser names the slot's file instead of its level. No slot stands for that level,
    // which is not an error: the build goes through and the slot stays empty.
    LevelSlots::SetChooser([] { return std::optional<PlayedLevel>({"tutorial/drive", "content level 9"}); });
    engine.world.Clear();
    BuildSceneFromFile(engine.world, "Own", library);
    EXPECT_EQ(engine.world.Find("森林/1")->transform().childCount(), 0)
        << "a slot is chosen by its level, not its file";
}

// Each broken file is reported by --check-assets with its own name and the place of the fault.
TEST_F(LevelFiles, TheCheckReportsEveryKindOfBrokenLevel) {
    // A label for the failure message, the level file's whole text, and a piece of the error it
    // must cause.
    struct Case {
        const char* what;
        std::string text;
        const char* fragment;
    };
    // The ground text is pasted in after "points" and before the closing brace of the ground
    // object. A case can therefore add "gaps" to the ground by carrying on after its points, as
    // the gap cases do.
    auto level = [](const std::string& ground, const std::string& rest) {
        return R"({"art": "forest", "ground": {"points": )" + ground + "}, " + rest + "}";
    };
    // A flat road from x 0 to 100 and a pair of valid ends are the sound parts most cases share,
    // so that the fault under test is the one thing wrong.
    const std::string flat = "[[0, 0], [100, 0]]";
    const std::string ends = R"("ends": {"left": {"wall": 5}, "right": {"wall": 5}})";
    // The cases sit close to the rules they test. The hill [45, 10, 2] starts at x 45, left of the
    // point at x 50 before it, so the ground would run backwards. The number 1e300 is valid JSON
    // yet refused as a coordinate. The malformed text has its double comma on its second line,
    // which the error must name.
    const std::vector<Case> cases = {
        {"no ends", level(flat, R"("station": 50)"), "needs solid ends"},
        {"one end", level(flat, R"("ends": {"left": {"wall": 5}}, "station": 50)"), "the right end is missing"},
        {"an end of both kinds",
         level(flat, R"("ends": {"left": {"wall": 5, "cliff": 5}, "right": {"wall": 5}}, "station": 50)"),
         "ends.left: an end is"},
        {"ground backwards", level("[[0, 0], [50, 1], [40, 0], [100, 0]]", ends + R"(, "station": 60)"),
         "ground.points[2]: the ground must run left to right"},
        {"hill inside the ground before it",
         level("[[0, 0], [50, 0], {\"hill\": [45, 10, 2]}, [100, 0]]", ends + R"(, "station": 60)"),
         "ground.points[2]: the ground must run left to right"},
        {"one point", level("[[0, 0]]", ends + R"(, "station": 0)"), "at least two points"},
        {"station off the ground", level(flat, ends + R"(, "station": 500)"),
         "the station at x 500 is not on the ground"},
        {"start off the ground", level(flat, ends + R"(, "station": 50, "start": -30)"),
         "the start at x -30 is not on the ground"},
        {"no station", level(flat, ends), "a level needs \"station\""},
        {"prop off the ground", level(flat, ends + R"(, "station": 50, "props": [{"prefab": "Fuel/Small", "x": 200}])"),
         "props[0]: x 200 is not over the ground"},
        {"unknown template", level(flat, ends + R"(, "station": 50, "props": [{"prefab": "Fuel/Huge", "x": 20}])"),
         "no template named \"Fuel/Huge\""},
        {"unknown decor", level(flat, ends + R"(, "station": 50, "decor": [{"art": "palm", "x": 20}])"),
         "decor[0]: the art set \"forest\" has no decor \"palm\""},
        {"unknown art set",
         R"({"art": "moon", "ground": {"points": [[0, 0], [100, 0]]}, )" + ends + R"(, "station": 50})",
         "no art set \"moon\""},
        {"a huge number", level("[[0, 0], [1e300, 0]]", ends + R"(, "station": 50)"),
         "ground.points[1][0]: expects a number"},
        {"text for a number", level(flat, ends + R"(, "station": "far")"), "station: expects {"},
        {"a point that is not a pair", level("[[0, 0], [50], [100, 0]]", ends + R"(, "station": 50)"),
         "ground.points[1]: a ground point is [x, y]"},
        {"zone the wrong way",
         level(flat, ends + R"(, "station": 50, "zones": [{"type": "RainTrigger", "from": 30, "to": 20}])"),
         "zones[0]: \"to\" must be right of"},
        {"unknown zone component",
         level(flat, ends + R"(, "station": 50, "zones": [{"type": "Snowstorm", "from": 20, "to": 30}])"),
         "unknown component \"Snowstorm\""},
        {"gap outside the ground",
         level("[[0, 0], [100, 0]], \"gaps\": [{\"from\": 90, \"to\": 110}]", ends + R"(, "station": 50)"),
         "ground.gaps[0]: the gap from x 90 to 110 must lie inside the ground"},
        {"gaps overlapping",
         level("[[0, 0], [100, 0]], \"gaps\": [{\"from\": 20, \"to\": 30}, {\"from\": 28, \"to\": 40}]",
               ends + R"(, "station": 50)"),
         "overlaps or touches the one before it"},
        {"gap the wrong way",
         level("[[0, 0], [100, 0]], \"gaps\": [{\"from\": 30, \"to\": 20}]", ends + R"(, "station": 50)"),
         "ground.gaps[0]: \"to\" must be right of"},
        {"station over a gap",
         level("[[0, 0], [100, 0]], \"gaps\": [{\"from\": 40, \"to\": 60}]", ends + R"(, "station": 50)"),
         "the station at x 50 is over a gap in the road"},
        {"start over a gap",
         level("[[0, 0], [100, 0]], \"gaps\": [{\"from\": 40, \"to\": 60}]", ends + R"(, "station": 80, "start": 45)"),
         "the start at x 45 is over a gap in the road"},
        {"decor over a gap",
         level("[[0, 0], [100, 0]], \"gaps\": [{\"from\": 40, \"to\": 60}]",
               ends + R"(, "station": 80, "decor": [{"art": "tree", "x": 50}])"),
         "decor[0]: x 50 is over a gap in the road"},
        {"unknown key", level(flat, ends + R"(, "station": 50, "fuel": 3)"), "unknown key \"fuel\""},
        {"not an object", "[1, 2, 3]", "expects {"},
        {"malformed", "{\n \"art\": \"forest\",,\n}", "line 2"},
    };
    // Case i becomes the file numbered i + 1. All of them are checked in one pass, so one broken
    // file must not stop the check from reaching the rest, and the level count includes even the
    // file that does not parse.
    for (size_t i = 0; i < cases.size(); ++i) Write("levels/forest/" + std::to_string(i + 1) + ".json", cases[i].text);
    AssetCheckReport report = CheckAssetFolder(assets);
    EXPECT_EQ(report.levels, cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The slash before the number and the ".json: " after it keep file 1 from matching the
        // errors of files 11 or 21.
        const std::string file = "levels/forest/" + std::to_string(i + 1) + ".json: ";
        bool found = false;
        // The file's name and the fragment must be in the same error. Further errors for that file
        // are allowed, since one fault can cause several.
        for (const std::string& e : report.errors)
            found = found || (e.find(file) != std::string::npos && e.find(cases[i].fragment) != std::string::npos);
        // Gathers the file's errors for the failure message, which then shows what was reported
        // instead of the expected text.
        std::string all;
        for (const std::string& e : report.errors)
            if (e.find(file) != std::string::npos) all += "  " + e + "\n";
        EXPECT_TRUE(found) << cases[i].what << ": no \"" << cases[i].fragment << "\" among\n" << all;
    }

    // The good level passes on its own.
    std::filesystem::remove_all(assets / "levels" / "forest");
    // The folder went with the broken files, and Write needs it to exist.
    std::filesystem::create_directories(assets / "levels" / "forest");
    Write("levels/forest/1.json", kGoodLevel);
    AssetCheckReport good = CheckAssetFolder(assets);
    EXPECT_EQ(good.errors, std::vector<std::string>{});
    EXPECT_EQ(good.levels, 1u);
}

}  // namespace
}  // namespace rumbler
