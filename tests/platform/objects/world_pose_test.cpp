/*
 * Compares the world pose that a Transform keeps with one computed afresh by walking up its
 * parents. The Walked functions are the reference, ExpectWalked compares a transform with them
 * exactly, and the test applies a series of changes to a small tree, checking before and after
 * each. The pose version is checked too: it has to grow whenever the leaf's pose may have changed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "platform/app/engine.h"

namespace rumbler {
namespace {

// The world pose worked out by walking up the parents, as a transform did before it kept one.
Vec2 WalkedPoint(const Transform& t, Vec2 local) {
    // Scale comes first, then rotation, then position, and the result is handed to the parent.
    // With scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), (0, 2) and
    // (5, 2).
    Vec2 p{local.x * t.localScale().x, local.y * t.localScale().y};
    p = p.Rotated(t.localRotation()) + t.localPosition().xy();
    return t.parent() ? WalkedPoint(*t.parent(), p) : p;
}
float WalkedRotation(const Transform& t) {
    // Adds from the root downwards. Float sums depend on their order, so another order could
    // differ in the last bit.
    return t.parent() ? WalkedRotation(*t.parent()) + t.localRotation() : t.localRotation();
}

// Stricter than ==, which treats 0 and -0 as equal.
bool SameBits(Vec2 a, Vec2 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectWalked(const Transform& t) {
    // The local position is already in the parent's space, so the walk starts at the parent.
    const Vec2 walked = t.parent() ? WalkedPoint(*t.parent(), t.localPosition().xy()) : t.localPosition().xy();
    EXPECT_TRUE(SameBits(t.position().xy(), walked)) << t.gameObject().name;
    EXPECT_EQ(t.rotation(), WalkedRotation(t)) << t.gameObject().name;
    EXPECT_TRUE(SameBits(t.TransformPoint({0.3f, -1.7f}), WalkedPoint(t, {0.3f, -1.7f}))) << t.gameObject().name;
    EXPECT_TRUE(SameBits(t.right(), Vec2{1, 0}.Rotated(WalkedRotation(t)))) << t.gameObject().name;
}

// A kept world pose follows every change above it (moves, turns, scales, re-parenting, a parent
// destroyed) and has the very bits the walk up the parents gives, so recorded runs replay alike.
TEST(WorldPose, FollowsEveryChangeAboveAndMatchesTheWalkBitForBit) {
    Engine engine;
    GameObject& root = GameObject::Create("Root");
    GameObject& mid = GameObject::Create("Mid", &root);
    GameObject& leaf = GameObject::Create("Leaf", &mid);
    GameObject& other = GameObject::Create("Other");
    root.transform().SetLocalPosition({3.1f, -2.2f});
    root.transform().SetLocalRotation(33.3f);
    mid.transform().SetLocalPosition({1.7f, 0.9f});
    mid.transform().SetLocalScale({1.5f, -0.5f, 1});
    leaf.transform().SetLocalPosition({-0.4f, 2.6f});
    leaf.transform().SetLocalRotation(-71.9f);
    other.transform().SetLocalPosition({-8, 4});
    other.transform().SetLocalRotation(190);

    // Run in order, each on the state the last one left. Each touches the leaf or something above
    // it at that moment, which is why the leaf's version must grow every time.
    const std::vector<std::function<void()>> changes = {
        [&] {
            root.transform().SetLocalPosition({5.5f, 1.25f});
        },
        [&] { root.transform().SetLocalRotation(-12.75f); },
        [&] { mid.transform().SetLocalRotation(88.1f); },
        [&] {
            mid.transform().SetLocalScale({0.7f, 2.1f, 1});
        },
        [&] {
            root.transform().SetPosition({0.1f, 0.2f});
        },
        [&] { mid.SetParent(&other, true); },
        [&] { other.transform().SetLocalRotation(7.5f); },
        [&] { mid.SetParent(nullptr, false); },
        [&] { leaf.transform().SetRotation(45); },
    };
    unsigned long long version = leaf.transform().poseVersion();
    for (size_t i = 0; i < changes.size(); ++i) {
        // Without this read there might be no kept pose yet, and a missed update would go
        // unnoticed.
        for (GameObject* o : {&root, &mid, &leaf, &other}) ExpectWalked(o->transform());  // read: kept
        changes[i]();
        SCOPED_TRACE(i);
        // Leaf first this time, so its read cannot lean on parents that were refreshed just
        // before.
        for (GameObject* o : {&leaf, &mid, &root, &other}) ExpectWalked(o->transform());
        EXPECT_GT(leaf.transform().poseVersion(), version);
        version = leaf.transform().poseVersion();
    }
    const unsigned long long below = leaf.transform().poseVersionBelow(mid.transform());
    mid.transform().SetLocalPosition({9, 9});
    EXPECT_EQ(leaf.transform().poseVersionBelow(mid.transform()), below);  // moved with Mid only
    EXPECT_GT(leaf.transform().poseVersion(), version);
}

}  // namespace
}  // namespace rumbler
