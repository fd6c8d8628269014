// The fuel cubes and the collectibles as the level and the hooks load them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "shared/items/get_collectible.h"
#include "shared/items/take_matter.h"
#include "shared/triggers/get_trigger.h"

namespace rumbler::test {
namespace {

class ItemTemplates : public ::testing::Test {
  protected:
    Engine engine;

    // The template's root, checked for what every carried item needs; nullptr on failure.
    GameObject* LoadItem(const std::string& path) {
        // These checks are EXPECT and not ASSERT because a fatal assertion returns void, which a
        // function with a result cannot do. A failed check therefore lets the rest run, and the
        // caller tests the pointer.
        EXPECT_NE(Templates::Load(path), nullptr) << path;
        GameObject* o = Templates::Instantiate(path);
        if (!o) return nullptr;
        EXPECT_NE(o->GetComponent<TakeMatter>(), nullptr) << path;
        EXPECT_NE(o->GetComponent<Rigidbody>(), nullptr) << path;
        // GetComponent gives the first collider, so a template must list the solid one before a
        // trigger on the same object.
        Collider* solid = o->GetComponent<Collider>();
        EXPECT_TRUE(solid && !solid->isTrigger) << path << ": the first collider is solid";
        GameObject* trigger = o->Find("mainTrigger");
        // The tests run left to right and stop at the first null, so a missing child or component
        // is reported as a failure instead of crashing.
        EXPECT_TRUE(trigger && trigger->GetComponent<GetTrigger>() && trigger->GetComponent<Collider>() &&
                    trigger->GetComponent<Collider>()->isTrigger)
            << path << ": a trigger relay on \"mainTrigger\"";
        GameObject* show = o->Find("show");
        auto* picture = show ? show->GetComponent<SpriteRenderer>() : nullptr;
        // The sprite name is completed to a file, so "x" needs art/x.svg in the source assets; the
        // file must exist but is not decoded here.
        EXPECT_TRUE(picture && std::filesystem::exists(SourceAssetsDir() / "art" / (picture->sprite + ".svg")))
            << path << ": a picture on \"show\"";
        return o;
    }
};

TEST_F(ItemTemplates, FuelCubesGiveMoreFuelTheBiggerTheyAre) {
    // Starting from 0 makes the small cube give at least some fuel. The sizes below must stay in
    // ascending order, since each is compared with the one before.
    int previous = 0;
    for (const char* size : {"Small", "Medium", "Large"}) {
        GameObject* cube = LoadItem(std::string("Prefab/Fuel/") + size);
        ASSERT_NE(cube, nullptr) << size;
        const TakeMatter& item = *cube->GetComponent<TakeMatter>();
        EXPECT_FALSE(item.notFuel) << size;
        EXPECT_GT(item.addFuel, previous) << size;
        EXPECT_LE(item.addFuel, 100) << size << ": percent of a tank";
        previous = item.addFuel;
    }
}

TEST_F(ItemTemplates, EachCollectibleNumberHasATemplateCountedUnderItsNumber) {
    // The numbers 0 to 7 must exist and 8 must not, as checked at the end. A new collectible
    // therefore means changing both places.
    for (int n = 0; n <= 7; ++n) {
        GameObject* collectible = LoadItem("Prefab/SpecialFuel/" + std::to_string(n));
        ASSERT_NE(collectible, nullptr) << n;
        ASSERT_NE(collectible->GetComponent<GetCollectible>(), nullptr) << n;
        // Hooks choose a template by its number, while the win credits the index inside it. If the
        // two differed, the player would hang one collectible and be credited with another.
        EXPECT_EQ(collectible->GetComponent<GetCollectible>()->index, n);
    }
    EXPECT_TRUE(Templates::Instantiate("Prefab/SpecialFuel/0")->GetComponent<TakeMatter>()->notFuel)
        << "the key item cannot be burnt";
    EXPECT_EQ(Templates::Load("Prefab/SpecialFuel/8"), nullptr);
}

}  // namespace
}  // namespace rumbler::test
