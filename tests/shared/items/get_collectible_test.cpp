/*
 * Checks which collectibles appear in a level, which are credited at the win, and which one a hook
 * spawns. Collectible builds an object with an index; the first frame decides by the engine's
 * random numbers whether a loose one stays active, and the "GetCollectible" event credits those in
 * the right places to the GameManager, where Owned reads them. HookTemplates adds a temporary
 * assets folder for the hooks to load from.
 */
#include "shared/items/get_collectible.h"
#include "platform/scene/content_library.h"
#include "shared/items/matter_pos.h"
#include "shared/items/take_matter.h"
#include "vehicle/driver/driver_fixture.h"

#include <filesystem>
#include <fstream>

namespace rumbler::test {
namespace {

class Collectibles : public ::testing::Test {
  protected:
    Engine engine;
    // Members initialise in declaration order, so this runs once the engine exists and before a
    // test body. The in-memory preferences are in place before the manager is reset, which keeps
    // stored progress out of the counts.
    bool ready = [this] {
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
        return true;
    }();

    GameObject& Collectible(GameObject* parent, int index) {
        GameObject& o = GameObject::Create("collectible", parent);
        o.AddComponent<GetCollectible>().index = index;
        return o;
    }
    int Owned(int index) { return GameManager::Main().getMatters().GetMatterNumber(index); }
};

TEST_F(Collectibles, AtTheWinOnlyThoseInTheStorageRoomTheCollectionBoxOrOnAHookCount) {
    GameObject& storage = GameObject::Create("汽车停留室");
    GameObject& box = GameObject::Create("物品存放室");
    GameObject& hook = GameObject::Create("hook", &storage);
    hook.AddComponent<MatterPos>();
    GameObject& elsewhere = GameObject::Create("level");
    // Seeding comes before the frame that draws, so the outcome is the same in each run.
    engine.random.Seed(3);
    for (int i = 0; i < 20; ++i) Collectible(&elsewhere, 7);  // mostly deactivated, never count
    Collectible(&hook, 4);
    GameObject& carried = Collectible(&elsewhere, 5);
    GameObject& gathered = Collectible(&elsewhere, 6);
    engine.RunFrame(1.0 / 60);
    // The draw may have switched these two off, so they are switched on again to keep the test
    // independent of it.
    carried.SetActive(true);
    carried.SetParent(&storage, true);  // brought into the storage room
    gathered.SetActive(true);
    gathered.SetParent(&box, true);  // pulled in by the collection device

    // The counts are read right after this call with no frame between, so the event must be
    // handled at once.
    EventSystemManager::Main().Send("GetCollectible");
    EXPECT_EQ(Owned(4), 1);
    EXPECT_EQ(Owned(5), 1);
    EXPECT_EQ(Owned(6), 1);
    EXPECT_EQ(Owned(7), 0);
}

TEST_F(Collectibles, AHungOneIsAlwaysThereAndALooseOneAboutOnceInTen) {
    GameObject& hook = GameObject::Create("hook");
    hook.AddComponent<MatterPos>();
    GameObject& level = GameObject::Create("level");
    engine.random.Seed(11);
    std::vector<GameObject*> loose;
    for (int i = 0; i < 400; ++i) loose.push_back(&Collectible(&level, 1));
    GameObject& hung = Collectible(&hook, 2);
    engine.RunFrame(1.0 / 60);

    EXPECT_TRUE(hung.activeSelf());
    int present = 0;
    for (GameObject* o : loose) present += o->activeSelf();
    // One in ten of 400 is 40, with a standard deviation of 6, so the bounds leave more than three
    // deviations on either side.
    EXPECT_GT(present, 20);
    EXPECT_LT(present, 65);
}

TEST_F(Collectibles, TheSameSeedKeepsTheSameCollectibles) {
    // Both runs share one engine, and the objects of the first are still there during the second.
    // Seeding again before creation starts the new ones from the same random state.
    auto run = [&](uint64_t seed) {
        engine.random.Seed(seed);
        GameObject& level = GameObject::Create("level");
        std::vector<GameObject*> made;
        for (int i = 0; i < 50; ++i) made.push_back(&Collectible(&level, 1));
        engine.RunFrame(1.0 / 60);
        std::vector<bool> present;
        for (GameObject* o : made) present.push_back(o->activeSelf());
        return present;
    };
    EXPECT_EQ(run(5), run(5));
}

// A hook spawns the collectible the garage hung on it, from its template.
class HookTemplates : public Collectibles {
  protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "rumbler-hook-templates";
    // The content library is shared by the whole process; its folder is remembered here, before
    // SetUp changes it, so TearDown can restore it for later tests.
    std::filesystem::path previous = ContentLibrary::Shared().assetsDir();

    void SetUp() override {
        std::filesystem::create_directories(dir / "prefabs/SpecialFuel");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a hook reads it.
        std::ofstream(dir / "prefabs/SpecialFuel/3.json") << R"({"name": "star"})";
        ContentLibrary::Shared().SetAssetsDir(dir);
    }
    void TearDown() override {
        ContentLibrary::Shared().SetAssetsDir(previous);
        std::filesystem::remove_all(dir);
    }
};

TEST_F(HookTemplates, SpawnTheHungCollectibleAndNothingForAnEmptiedOrUnknownEntry) {
    // Pairs of hook and collectible number: hook 0 holds 3, hook 1 was emptied with -1, hook 2
    // names 9, which has no template, and hook 3 has no entry. This must be set before the hooks
    // are made, as they spawn when MatterPos is added.
    GameManager::Main().setMatter = {{0, 3}, {1, -1}, {2, 9}};
    GameObject& vehicle = GameObject::Create("vehicle");
    std::vector<GameObject*> hooks;
    for (int i = 0; i < 4; ++i) {
        GameObject& h = GameObject::Create("hook", &vehicle);
        h.AddComponent<MatterPos>();
        hooks.push_back(&h);
    }
    ASSERT_EQ(hooks[0]->transform().childCount(), 1);
    EXPECT_EQ(hooks[0]->transform().GetChild(0).gameObject().name, "star");
    for (int i = 1; i < 4; ++i) EXPECT_EQ(hooks[i]->transform().childCount(), 0) << "hook " << i;
}

}  // namespace
}  // namespace rumbler::test
