/*
 * Builds small object trees in an Engine and checks how they are searched, re-parented and copied,
 * and how components are made by name and filled from JSON. Objects made with GameObject::Create
 * land in the engine's world, so most tests start by declaring an Engine. Holder is the shared
 * sample component: its registration lists the fields that the registry tests set, and the
 * Instantiate test copies its values and references. Poses are compared with a small tolerance
 * because they pass through rotations in floating point.
 */
#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/named_object.h"

namespace rumbler {
namespace {

struct Holder : Component {
    int count = 3;
    float speed = 1.5f;
    std::string label = "x";
    Vec3 offset{1, 2, 3};
    Ref<GameObject> target;
};
// Registers Holder while the program's globals are set up, before a test runs. The comma
// expression discards the call's result and yields true, which gives the constant something to
// hold.
const bool kHolder =
    (RegisterComponent<Holder>(
         "TestHolder", {Field("count", &Holder::count), Field("speed", &Holder::speed), Field("label", &Holder::label),
                        Field("offset", &Holder::offset), Field("target", &Holder::target)}),
     true);

// Has no link to Component; the two meet in Box, which derives from both. Crate adds one more
// level, so a look-up by Carried has to see through two steps of inheritance.
struct Carried {
    virtual ~Carried() = default;
    virtual int weight() const = 0;
};
struct Box : Component, Carried {
    int weight() const override { return 3; }
};
struct Crate : Box {};

TEST(Hierarchy, ComponentsAreFoundByTheirTypeABaseOrAnInterface) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    Holder& holder = o.AddComponent<Holder>();
    Crate& crate = o.AddComponent<Crate>();
    auto made = ComponentRegistry::Create("TestHolder");  // made by the registry, like scene files do
    o.AddComponent(made);
    for (int time = 0; time < 2; ++time) {  // the first answer per type is worked out, then kept
        EXPECT_EQ(o.GetComponent<Crate>(), &crate);
        EXPECT_EQ(o.GetComponent<Box>(), &crate);
        // Carried is the second base of Box, so its part may sit at another address than the
        // Component part. The cast shifts the pointer just as the look-up has to.
        ASSERT_EQ(o.GetComponent<Carried>(), static_cast<Carried*>(&crate));
        EXPECT_EQ(o.GetComponent<Carried>()->weight(), 3);
        EXPECT_EQ(o.GetComponent<Holder>(), &holder);
        EXPECT_EQ(o.GetComponents<Holder>(), (std::vector<Holder*>{&holder, static_cast<Holder*>(made.get())}));
        // Holder, Crate and the registry's Holder make three; the transform is not among them.
        EXPECT_EQ(o.GetComponents<Component>().size(), 3u);
        // On the second pass the answer for Box is already known from o, yet an object without
        // components must still give null.
        EXPECT_EQ(GameObject::Create("empty").GetComponent<Box>(), nullptr);
    }
}

TEST(Hierarchy, FindWalksChildNamesIncludingChineseOnes) {
    Engine engine;
    GameObject& root = GameObject::Create("汽车内部");
    GameObject& dev = GameObject::Create("动力装置", &root);
    GameObject& btn = GameObject::Create("动力按钮", &dev);
    // A search from an object starts at its children and leaves out its own name, while a search
    // from the world starts with the root's name. Path gives the second form.
    EXPECT_EQ(root.Find("动力装置/动力按钮"), &btn);
    EXPECT_EQ(root.Find("动力装置/没有"), nullptr);
    EXPECT_EQ(engine.world.Find("汽车内部/动力装置"), &dev);
    EXPECT_EQ(btn.Path(), "汽车内部/动力装置/动力按钮");
}

// A remembered look-up never answers an object that is going away, renamed or of another world:
// it finds the one that carries the name now.
TEST(Hierarchy, NamedObjectFollowsTheObjectThatCarriesTheName) {
    Engine engine;
    NamedObject lookup("Overlay");
    EXPECT_EQ(lookup.Find(engine.world), nullptr);
    GameObject& first = GameObject::Create("Overlay");
    first.SetActive(false);
    EXPECT_EQ(lookup.Find(engine.world), &first);  // inactive ones too
    GameObject& second = GameObject::Create("Overlay");
    // Destroy just marks the object; it stays in memory until FlushDestroyed. The look-up must
    // pass over it although the pointer it remembers is still valid.
    engine.world.Destroy(first);
    EXPECT_EQ(lookup.Find(engine.world), &second);  // not the one being destroyed
    engine.world.FlushDestroyed();
    // The name is a plain member and its assignment notifies nobody, so a remembered object has to
    // be compared with the name again at each Find.
    second.name = "Renamed";
    EXPECT_EQ(lookup.Find(engine.world), nullptr);
    second.name = "Overlay";
    EXPECT_EQ(lookup.Find(engine.world), &second);
    Engine other;
    EXPECT_EQ(lookup.Find(other.world), nullptr);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Engine engine;
    GameObject& car = GameObject::Create("car");
    car.transform().SetLocalPosition({10, 0, 0});
    car.transform().SetLocalRotation(90);
    GameObject& item = GameObject::Create("item");
    item.transform().SetPosition({10, 1, 0});
    // The item is (0, 1) away from the car; turning that back by the car's 90 degrees gives the
    // local position (1, 0). With the car at x = 20 the same local position leads to (20, 1).
    item.SetParent(&car);
    Vec3 local = item.transform().localPosition();
    EXPECT_NEAR(local.x, 1, 1e-5);
    EXPECT_NEAR(local.y, 0, 1e-5);
    EXPECT_NEAR(item.transform().rotation(), 0, 1e-4);
    car.transform().SetLocalPosition({20, 0, 0});
    EXPECT_NEAR(item.transform().position().x, 20, 1e-5);
    EXPECT_NEAR(item.transform().position().y, 1, 1e-5);
    GameObject& other = GameObject::Create("other");
    // With false the local values are kept instead, so x stays 1 and the world pose changes with
    // the new parent.
    item.SetParent(&other, false);
    EXPECT_NEAR(item.transform().localPosition().x, 1, 1e-5);
    EXPECT_EQ(other.transform().childCount(), 1);
    EXPECT_EQ(car.transform().childCount(), 0);
}

TEST(Hierarchy, SiblingIndexOrdersChildren) {
    Engine engine;
    GameObject& p = GameObject::Create("p");
    GameObject& a = GameObject::Create("a", &p);
    GameObject& b = GameObject::Create("b", &p);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(&p.transform().GetChild(0).gameObject(), &b);
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
}

TEST(Hierarchy, ReparentingUnderOwnDescendantIsRefused) {
    Engine engine;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b", &a);
    // Accepting this would close a loop in which a walk up the parents never ends. The refusal
    // leaves both objects where they were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Registry, ComponentsAreBuiltByNameWithFieldsSetFromData) {
    Engine engine;
    auto c = ComponentRegistry::Create("TestHolder");
    ASSERT_NE(c, nullptr);
    FieldContext ctx;
    ComponentRegistry::SetField(*c, "count", 7, ctx);
    // Two numbers are enough for a Vec3: z becomes 0 and does not keep Holder's default of 3.
    ComponentRegistry::SetField(*c, "offset", nlohmann::json::array({4, 5}), ctx);
    auto& h = static_cast<Holder&>(*c);
    EXPECT_EQ(h.count, 7);
    EXPECT_EQ(h.offset, (Vec3{4, 5, 0}));
    EXPECT_EQ(ComponentRegistry::Create("NoSuchThing"), nullptr);
    const ComponentType* type = ComponentRegistry::Find("TestHolder");
    ASSERT_NE(type, nullptr);
    // The default comes from Holder's own initialiser. 1.5 is exact in binary, so the comparison
    // needs no tolerance.
    EXPECT_EQ(type->FindField("speed")->defaultValue, 1.5);
}

TEST(Registry, BadFieldNamesAndTypesAreErrors) {
    auto c = ComponentRegistry::Create("TestHolder");
    FieldContext ctx;
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    // The whole numbers lie one past each end of a 32-bit int, and at the top of the unsigned
    // 64-bit range, which would turn into -1 in a signed conversion. 1e39 is finite as a double
    // but beyond a float.
    for (const Case& k :
         {Case{"nope", 1, "has no field \"nope\""}, Case{"count", "three", "expects a whole number"},
          Case{"speed", true, "expects a number"}, Case{"offset", nlohmann::json::array({1}), "[x, y, z]"},
          // Numbers the field cannot hold would overflow in a conversion.
          Case{"count", 2147483648LL, "expects a whole number it can hold"},
          Case{"count", -2147483649LL, "expects a whole number it can hold"},
          Case{"count", 18446744073709551615ULL, "expects a whole number it can hold"},
          Case{"speed", 1e39, "expects a number"}, Case{"speed", -1e300, "expects a number"},
          Case{"offset", nlohmann::json::array({0, 1e39, 0}), "[x, y, z]"}, Case{"target", 5, "an object path"}}) {
        // Getting past SetField without an exception is the failure. An exception of another type
        // is not caught here and fails the test through the framework.
        try {
            ComponentRegistry::SetField(*c, k.field, k.value, ctx);
            ADD_FAILURE() << k.field << " accepted " << k.value.dump();
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
}

TEST(Instantiate, CopiesTreeFieldsAndRemapsInternalReferences) {
    Engine engine;
    GameObject& original = GameObject::Create("prefab");
    GameObject& part = GameObject::Create("part", &original);
    GameObject& outside = GameObject::Create("outside");
    part.SetLayer(8);
    auto& h = original.AddComponent<Holder>();
    h.count = 42;
    // One reference points inside the tree and the other, below, points outside it: the first must
    // move to the copied part, the second must keep its object.
    h.target = Ref<GameObject>(&part);
    auto& h2 = part.AddComponent<Holder>();
    h2.target = Ref<GameObject>(&outside);

    GameObject& copy = Instantiate(original);
    auto* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->count, 42);
    GameObject* copiedPart = copy.Find("part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_EQ(copiedPart->layer(), 8);
    EXPECT_EQ(ch->target.get(), copiedPart) << "reference inside the tree points into the copy";
    EXPECT_EQ(copiedPart->GetComponent<Holder>()->target.get(), &outside);
    EXPECT_TRUE(copy.activeInHierarchy());
}

}  // namespace
}  // namespace rumbler
