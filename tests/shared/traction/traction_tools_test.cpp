/*
 * Follows a hook through its states: at home, in the hand, hanging in a shackle, and home again.
 * The tests call TakeIn, TakeOut and the trigger handlers directly, so no physics step has to
 * produce an overlap. TakeOut depends on what the shackle's handlers left in hook.shackle: with a
 * shackle recorded the hook hangs there, without one it goes home.
 */
#include <gtest/gtest.h>

#include "platform/physics/circle_collider.h"
#include "shared/traction/traction_hook_fixture.h"

namespace rumbler::test {
namespace {

class TractionHook : public TractionHookFixture, public ::testing::Test {};

TEST_F(TractionHook, StartsHomeWithItsLineHiddenAndAimedAtIt) {
    EXPECT_TRUE(AtHome());
    EXPECT_EQ(hook.mainParent.get(), &home);
    EXPECT_EQ(hook.line.get(), &line);
    EXPECT_EQ(line.target.get(), &hookObject);
    EXPECT_FALSE(lineObject.activeSelf());
    EXPECT_FALSE(line.connect);
}

TEST_F(TractionHook, InHandItSitsInTheHandAndTheLineFollowsItFlat) {
    // The hand is doubled in size to tell two results apart: the hook must end with local scale 1,
    // whereas keeping its world size under this hand would give 0.5.
    hand.transform().SetLocalScale({2, 2, 1});
    HandAt({30, 4, -7});
    hook.TakeIn(driver);
    EXPECT_TRUE(hook.isInHand);
    EXPECT_EQ(hookObject.parent(), &hand);
    EXPECT_EQ(hookObject.transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(hookObject.transform().localRotation(), 0);
    EXPECT_EQ(hookObject.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(lineObject.activeSelf());
    EXPECT_TRUE(line.connect);

    Frames(1);
    ASSERT_TRUE(line.line);
    ASSERT_EQ(line.line->points.size(), 2u);
    // The line runs from the home object at (10, 2) to the hand; the hand's z of -7 plays no part,
    // as the points have two coordinates.
    EXPECT_EQ(line.line->points[0], (Vec2{10, 2}));
    EXPECT_EQ(line.line->points[1], (Vec2{30, 4}));
    HandAt({25, 3});
    Frames(1);
    // The end point is taken again in a later frame, so the line keeps up with a hand that moves
    // after the hook was taken.
    EXPECT_EQ(line.line->points[1], (Vec2{25, 3}));
}

TEST_F(TractionHook, LetGoOutsideAnyShackleItGoesHomeAndTheLineHides) {
    hook.TakeIn(driver);
    HandAt({40, 0});
    hook.TakeOut(driver);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(lineObject.activeSelf());
    EXPECT_FALSE(line.connect);
}

TEST_F(TractionHook, LetGoInsideAShackleItHangsInFrontOfItUntilTakenAgain) {
    GameObject& anchor = GameObject::Create("Shackle");
    anchor.transform().SetPosition({40, 6});
    Shackle& shackle = anchor.AddComponent<Shackle>();
    hook.TakeIn(driver);
    // Entering while the hook is still in the hand only records the shackle; the hook changes
    // parent when it is let go.
    shackle.OnTriggerEnter(*hookObject.GetComponent<Collider>());
    hook.TakeOut(driver);
    EXPECT_TRUE(hook.isInShackle);
    EXPECT_FALSE(hook.isInHand);
    EXPECT_EQ(hookObject.parent(), &anchor);
    EXPECT_EQ(hookObject.transform().localPosition(), (Vec3{0, 0, -1}));
    // The rotation was 0 in the hand, so the 15 degrees from home have to be put back when it is
    // hung up, now relative to the shackle.
    EXPECT_EQ(hookObject.transform().localRotation(), kHomeRot);

    // Taking it straight from the shackle must clear isInShackle, as the hook has one place at a
    // time.
    hook.TakeIn(driver);
    EXPECT_TRUE(hook.isInHand);
    EXPECT_FALSE(hook.isInShackle);
    EXPECT_EQ(hookObject.parent(), &hand);
}

TEST_F(TractionHook, OfTwoOverlappingShacklesItKeepsTheOneEnteredLast) {
    Shackle& first = GameObject::Create("A").AddComponent<Shackle>();
    Shackle& second = GameObject::Create("B").AddComponent<Shackle>();
    Collider& hookCollider = *hookObject.GetComponent<Collider>();
    first.OnTriggerEnter(hookCollider);
    second.OnTriggerEnter(hookCollider);
    // Leaving the first shackle must not clear the record, because the second has replaced it by
    // then. An exit counts only for the shackle that is currently recorded.
    first.OnTriggerExit(hookCollider);
    EXPECT_EQ(hook.shackle.get(), &second);
    second.OnTriggerExit(hookCollider);
    EXPECT_FALSE(hook.shackle);
}

TEST_F(TractionHook, OffersItselfToTheDriversSolidBodyOnlyAndWithdrawsWhenHeLeaves) {
    Collider& body = pim.AddComponent<CircleCollider>();
    Collider& feet = pim.AddComponent<BoxCollider>();  // a sensor of the driver's
    feet.isTrigger = true;
    Collider& stranger = GameObject::Create("cube").AddComponent<CircleCollider>();

    // The two colliders fail for different reasons: the feet belong to the driver but are a
    // trigger, while the stranger is solid but has no PlayerController on its object.
    hook.OnTriggerStay(feet);
    hook.OnTriggerStay(stranger);
    EXPECT_FALSE(driver.takeMatter);
    hook.OnTriggerStay(body);
    EXPECT_EQ(driver.takeMatter.get(), &hook);
    hook.OnTriggerExit(body);
    EXPECT_FALSE(driver.takeMatter);
}

}  // namespace
}  // namespace rumbler::test
