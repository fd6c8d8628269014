/*
 * Checks how scene and template files become live objects, and how broken files are reported. The
 * fixture builds a named scene straight into its engine's world through a content library; tests
 * then look objects up by path and compare fields, references and overrides with the test data.
 * Lifecycle order is read from a vector attached through the static SceneTestPower::log, which has
 * to be set before the load and cleared before the vector goes out of scope. The remaining tests
 * feed in bad text, special files and broken scenes and match parts of the error messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "../storage/temp_folder.h"

#include "platform/scene/content_error.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_settings.h"
#include "platform/scene/templates.h"
#include "scene_test_types.h"

namespace rumbler {
namespace {

using testing::SceneData;
using testing::SceneTestPower;

// GoogleTest makes a new fixture for each test, so no object carries over from one test to the
// next.
class SceneFiles : public ::testing::Test {
  protected:
    Engine engine;
    ContentLibrary library{SceneData("assets")};
    void Load(const std::string& name) { BuildSceneFromFile(engine.world, name, library); }
    // Returns the component at the given index, as one object may hold several of this type.
    // ASSERT_NE needs a void function and can't be used here, so callers must pass a path that
    // exists.
    SceneTestPower& Power(const std::string& path, size_t index = 0) {
        GameObject* o = engine.world.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->GetComponents<SceneTestPower>().at(index);
    }
};

TEST_F(SceneFiles, BuildTheTreeWithItsObjectKeysFieldsAndReferences) {
    Load("Round");
    GameObject* btn = engine.world.Find("Canvas/BackBtn");
    // Stops the test if the button is missing, since the lines below dereference it. The button is
    // inactive, so Find has to reach inactive objects as well.
    ASSERT_NE(btn, nullptr);
    EXPECT_FALSE(btn->activeSelf());
    EXPECT_EQ(btn->layer(), 5);
    GameObject& lamp = *engine.world.Find("Lamp");
    EXPECT_EQ(lamp.transform().localPosition(), Vec3(3, 4, 1));

    SceneTestPower& p = Power("Lamp");
    EXPECT_FLOAT_EQ(p.speed, 1.5f);
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.label, "灯");
    EXPECT_TRUE(p.on);
    EXPECT_EQ(p.icon.name, "test/dot");
    EXPECT_EQ(p.gears, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(p.enabled());
    // A Ref<GameObject> points at the object itself, while the Ref<SceneTestPower> on the next
    // line resolves to the component on the object that its path names.
    EXPECT_EQ(p.button.get(), btn) << "@/ starts at the top of the scene";
    EXPECT_EQ(Power("Lamp", 1).partner.get(), &Power("Car/汽车内部/动力装置")) << "../ climbs to the top";
}

TEST_F(SceneFiles, TemplateInstancesKeepInternalReferencesAndTakeTheirOverrides) {
    Load("Round");
    GameObject& car = *engine.world.Find("Car");
    // The layer comes from the template and the position below from the instance, so the two sets
    // of keys have to be merged rather than one replacing the other.
    EXPECT_EQ(car.layer(), 10) << "the template's own keys";
    EXPECT_EQ(car.transform().localPosition(), Vec3(10, 0, 0)) << "the instance's transform";

    SceneTestPower& power = Power("Car/汽车内部/动力装置");
    GameObject& device = power.gameObject();
    EXPECT_FLOAT_EQ(device.transform().localRotation(), 90);
    EXPECT_EQ(device.transform().localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(power.partner.get(), &Power("Car/汽车内部/燃料装置")) << "@/ in a template starts below its root";
    EXPECT_EQ(power.button.get(), engine.world.Find("Car/汽车内部/动力装置/动力按钮"));
    EXPECT_EQ(power.button->tag, "Button");

    SceneTestPower& fuel = Power("Car/汽车内部/燃料装置");
    EXPECT_FLOAT_EQ(fuel.speed, 3) << "field of a child by path";
    EXPECT_EQ(fuel.label, "fuel") << "fields not overridden stay";
    EXPECT_FALSE(fuel.gameObject().activeSelf());
    // The same prefix depends on who wrote it: in the template's own file @/ starts at the
    // template, but in an override written by the scene it starts at the top of the scene, where
    // Lamp is.
    EXPECT_EQ(fuel.button.get(), engine.world.Find("Lamp")) << "an override's @/ is the scene's";

    GameObject* added = engine.world.Find("Car/汽车内部/新零件");
    ASSERT_NE(added, nullptr) << "added child";
    EXPECT_EQ(added->layer(), 9);
    // Holds only if added children exist before the references of added components are resolved.
    EXPECT_EQ(Power("Car").button.get(), added) << "added root component sees the added child";
    EXPECT_EQ(Power("Car/汽车内部/动力装置/动力按钮").label, "added") << "added component";
}

// A scene replaces a template's component: the template's one never wakes, only the scene's is there.
TEST_F(SceneFiles, ARemovedTemplateComponentNeverWakesAndTheSceneOneTakesItsPlace) {
    std::vector<std::string> log;
    // Attached before Load because Awake already runs during it; the frame below then adds the
    // Update entries.
    SceneTestPower::log = &log;
    Load("Replaced");
    engine.RunFrame(1.0 / 60);
    SceneTestPower::log = nullptr;
    GameObject* device = engine.world.Find("Car/汽车内部/动力装置");
    ASSERT_NE(device, nullptr);
    const auto powers = device->GetComponents<SceneTestPower>();
    ASSERT_EQ(powers.size(), 1u);
    EXPECT_EQ(powers[0]->label, "new");
    EXPECT_FLOAT_EQ(powers[0]->speed, 9);
    // Entries carry the object's name and not the component's, so a removed component that still
    // woke would raise this count to 2.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Awake:动力装置"), 1) << "the removed one never woke";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Update:动力装置"), 1);
}

TEST_F(SceneFiles, InstantiatedCopiesKeepFieldsAndPointReferencesIntoTheCopy) {
    Load("Round");
    // The original Car stays in the world with the same inner paths. Looking up through copy makes
    // the pointer comparisons below fail if a reference still leads into the original.
    GameObject& copy = Instantiate(*engine.world.Find("Car"));
    SceneTestPower& power = *copy.Find("汽车内部/动力装置")->GetComponent<SceneTestPower>();
    EXPECT_FLOAT_EQ(power.speed, 5);
    EXPECT_EQ(power.partner.get(), copy.Find("汽车内部/燃料装置")->GetComponent<SceneTestPower>());
    EXPECT_EQ(power.button.get(), copy.Find("汽车内部/动力装置/动力按钮"));
}

TEST_F(SceneFiles, SettingsReachTheRegisteredAppliersBeforeAnythingAwakes) {
    std::vector<std::string> log;
    SceneTestPower::log = &log;
    SceneSettings seen;
    // The hooks are static while the lambda holds references to locals of this test, so the
    // applier has to be removed by its number before the test ends.
    int applier = SceneSettingsHooks::AddApplier([&](const SceneSettings& s) {
        seen = s;
        log.push_back("settings");
    });
    Load("Round");
    SceneSettingsHooks::RemoveApplier(applier);
    SceneTestPower::log = nullptr;
    // Guards the front() call below, which is undefined on an empty vector.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "settings");
    ASSERT_TRUE(seen.background.has_value());
    // The blue byte 0x99 is 153, and 153 / 255 gives 0.6, so colour bytes are scaled to the range
    // 0 to 1.
    EXPECT_NEAR(seen.background->b, 0x99 / 255.f, 1e-6);
    // The pair is asked in both orders, since switching off collisions between two layers has to
    // be symmetric. Layer 8 still collides with itself.
    EXPECT_FALSE(seen.Collide(8, 10));
    EXPECT_FALSE(seen.Collide(10, 8));
    EXPECT_TRUE(seen.Collide(8, 8));
}

TEST_F(SceneFiles, ObjectsAwakeOnceTheWholeSceneExistsAndStartBeforeTheirFirstUpdate) {
    std::vector<std::string> log;
    SceneTestPower::log = &log;
    Load("Round");
    EXPECT_TRUE(Power("Lamp").buttonKnownAtAwake) << "references resolve before Awake";
    // Checked between Load and the first frame: Awake belongs to the load, Start to the frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Start:Lamp"), 0);
    engine.RunFrame(1.0 / 60);
    SceneTestPower::log = nullptr;
    auto start = std::find(log.begin(), log.end(), "Start:动力装置");
    auto update = std::find(log.begin(), log.end(), "Update:动力装置");
    // If Start was not logged, start equals end() and can't come before update, so a missing Start
    // fails here too.
    EXPECT_LT(start, update);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Awake:动力装置"), 1);
    // The override that deactivates this object has to be applied before waking begins, or one
    // entry would already be in the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Awake:燃料装置"), 0) << "inactive by override";
}

TEST(SceneNesting, BeyondTheLimitIsAContentErrorWithItsLine) {
    const std::string deep = "{\n\"objects\": " + std::string(50000, '[') + std::string(50000, ']') + "}";
    try {
        ParseContentText(deep, "deep.json");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("deep.json: line 2, column 139: nested deeper than 128 levels"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(ParseContentText("{\"speed\": 1e999}", "big.json"), ContentError) << "a number beyond a double";
    // Brackets in strings and comments do not count.
    EXPECT_NO_THROW(
        ParseContentText("// " + std::string(500, '[') + "\n{\"a\": \"" + std::string(500, '{') + "\"}", "ok.json"));
}

TEST(ContentFiles, SpecialFilesInPlaceOfAFileAreRefusedWithoutWaitingOnThem) {
    test_support::TempFolder assets;
    // Makes a folder whose name ends in .json, and with it the scenes folder that the first mkfifo
    // below needs.
    std::filesystem::create_directories(assets.path() / "scenes" / "Folder.json");
    std::filesystem::create_directories(assets.path() / "prefabs");
    // Opening a FIFO for reading normally blocks until a writer appears, and here none does. A
    // library that simply opened the file would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((assets.path() / "scenes" / "Fifo.json").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((assets.path() / "prefabs" / "Fifo.json").c_str(), 0600), 0);
    ContentLibrary library(assets.path());
    struct Case {
        std::function<void()> load;
        const char* message;
    };
    for (const Case& c :
         {Case{[&] { library.Scene("Fifo"); }, "scenes/Fifo.json: cannot read the file (not a regular file)"},
          Case{[&] { library.Prefab("Fifo"); }, "prefabs/Fifo.json: cannot read the file (not a regular file)"},
          Case{[&] { library.Scene("Folder"); }, "scenes/Folder.json: cannot read the file (it is a folder)"}}) {
        try {
            c.load();
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Absence is told apart from an unreadable file: the lookup answers null and leaves the caller
    // to decide, while the cases above throw.
    EXPECT_EQ(library.Scene("Missing"), nullptr) << "a missing file is no error";
}

TEST_F(SceneFiles, LineCommentsAndNoteMembersAreIgnored) {
    // Covers a line comment before the first brace and a block comment inside the object; standard
    // JSON allows neither.
    nlohmann::json j = ParseContentText("// top\n{ \"a\": 1 /* inline */, \"note\": \"x\" }\n", "t.json");
    EXPECT_EQ(j["a"], 1);
}

// Every kind of broken file gives one message naming the file, the object path and the field.
TEST(SceneErrors, EachBrokenFileNamesFileObjectAndField) {
    // One engine serves the whole table, so objects left over from one failed load would also
    // spoil the count for the next case.
    Engine engine;
    ContentLibrary library(SceneData("broken"));
    struct Case {
        // The message is searched for as a substring, so a case may leave out the file name or the
        // end of the text.
        std::string scene, message;
    };
    const std::string f = "broken/scenes/";
    // The two huge cases use 1e39, which fits a double but not a float, whose largest value is
    // about 3.4e38. They parse as JSON and have to be refused when the field is set. Layer 40 is
    // likewise a valid number outside 0..31.
    for (const Case& c : {
             Case{"malformed", f + "malformed.json: line 2, column 17: syntax error"},
             Case{"unknown_component", f + "unknown_component.json: a/b: unknown component \"NoSuchThing\""},
             Case{"unknown_field", f + "unknown_field.json: a: component SceneTestPower: unknown "
                                       "field \"sped\" (fields: speed"},
             Case{"wrong_type", f + "wrong_type.json: 汽车/汽车内部/动力装置: component "
                                    "SceneTestPower: field \"speed\": "
                                    "expects a number, got \"fast\""},
             Case{"missing_ref", f + "missing_ref.json: a: component SceneTestPower: field \"button\": reference "
                                     "\"@/Canvas/Nope\" names no object"},
             Case{"unprefixed_ref", "field \"button\": reference \"Canvas\" must start with @/, ./ or ../"},
             Case{"missing_asset", f + "missing_asset.json: a: component SceneTestPower: field "
                                       "\"icon\": no art named \"test/nope\""},
             Case{"missing_prefab", f + "missing_prefab.json: a/\"Nope/Gone\": no template named \"Nope/Gone\""},
             Case{"cycle", "template cycle: Cycle/A → Cycle/B → Cycle/A"},
             Case{"bad_override", f + "bad_override.json: Box: overrides: the template has no "
                                      "object \"汽车内部/不存在\""},
             Case{"bad_remove", f + "bad_remove.json: Box: removeComponents: the object has no component "
                                    "SceneTestPower"},
             Case{"bad_settings", f + "bad_settings.json: settings: unknown setting \"gravityy\""},
             Case{"bad_layer", f + "bad_layer.json: a: \"layer\" expects a whole number 0..31, got 40"},
             Case{"unknown_key", f + "unknown_key.json: a: unknown key \"colour\""},
             Case{"bad_transform", f + "bad_transform.json: a/b: transform: field \"position\": "
                                       "expects [x, y, z], got \"up\""},
             Case{"huge_number", f + "huge_number.json: a: component SceneTestPower: field "
                                     "\"speed\": expects a number, got 1e+39"},
             Case{"huge_scale", f + "huge_scale.json: a: transform: field \"scale\": expects a number, got 1e+39"},
             Case{"absent", "no scene named \"absent\" (looked for broken/scenes/absent.json)"},
             Case{"../assets/scenes/Round", "not a name inside the scenes folder"},
         }) {
        try {
            BuildSceneFromFile(engine.world, c.scene, library);
            // Records the failure without leaving the loop, so one wrongly accepted scene doesn't
            // hide the results of the others.
            ADD_FAILURE() << c.scene << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.scene << "\n  got: " << e.what();
        }
        // Runs outside the try block, so the world must also get through a frame after a failed
        // load without throwing.
        engine.RunFrame(1.0 / 60);
        EXPECT_EQ(engine.world.objectCount(), 0u) << c.scene << ": a failed load leaves nothing behind";
    }
}

}  // namespace
}  // namespace rumbler
