/*
 * Tests three components that relay or remember physics contacts and one that serves key and value
 * pairs as a lookup. The contact callbacks are called by hand, so frames are run only to let a
 * component start or to let time pass. The relays differ in one rule that their users depend on:
 * GetTrigger keeps callbacks assigned before its first frame, while GetCollision drops them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/objects/component_registry.h"

#include "parts_fixture.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/parts/get_collision.h"
#include "vehicle/parts/get_tag.h"
#include "vehicle/parts/get_wheel_trigger.h"

namespace rumbler::test {
namespace {

TEST(GetTrigger, KeepsCallbacksSetBeforeTheFirstFrameAndAnyLeaverLowersTheFlag) {
    PartsEngine e;
    auto& relay = GameObject::Create("Zone").AddComponent<GetTrigger>();
    std::vector<std::string> calls;
    relay.enter = [&](Collider& c) { calls.push_back("enter " + c.gameObject().name); };
    relay.stay = [&](Collider& c) { calls.push_back("stay " + c.gameObject().name); };
    relay.exit = [&](Collider& c) { calls.push_back("exit " + c.gameObject().name); };
    e.Frames(1);
    BoxCollider& a = MakeThing("A");
    BoxCollider& b = MakeThing("B");
    relay.OnTriggerEnter(a);
    relay.OnTriggerStay(a);
    // B never gets an enter call, so this also shows that a stay is relayed without one.
    relay.OnTriggerStay(b);
    EXPECT_TRUE(relay.isTrigger);
    relay.OnTriggerExit(a);
    EXPECT_FALSE(relay.isTrigger);  // B is still inside, but only its next stay says so
    relay.OnTriggerStay(b);
    EXPECT_TRUE(relay.isTrigger);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter A", "stay A", "stay B", "exit A", "stay B"}));
}

TEST(GetCollision, ItsFirstFrameResetsTheCallbacksThenRelaysEachContact) {
    PartsEngine e;
    auto& relay = GameObject::Create("Body").AddComponent<GetCollision>();
    int early = 0, entered = 0;
    relay.enter = [&](const Collision&) { ++early; };
    e.Frames(1);
    Collision contact = ContactWith(MakeThing());
    // No new callback has been assigned since the reset, so this contact must pass without
    // reaching the early one.
    relay.OnCollisionEnter(contact);
    EXPECT_EQ(early, 0);
    // Counts only when the same collider comes through, so a total of 1 proves both the call and
    // its argument.
    relay.enter = [&](const Collision& c) { entered += c.collider == contact.collider; };
    relay.OnCollisionEnter(contact);
    EXPECT_EQ(entered, 1);
}

TEST(GetWheelTrigger, StaysRaisedHalfASecondAfterTheLastContact) {
    PartsEngine e;
    auto& wheel = GameObject::Create("Wheel").AddComponent<GetWheelTrigger>();
    BoxCollider& ground = MakeThing("Ground");
    e.Frames(1);
    wheel.OnTriggerEnter(ground);
    EXPECT_TRUE(wheel.isInTrigger);
    e.Frames(15);                 // 0.25 s
    wheel.OnTriggerStay(ground);  // restarts the hold
    // By now 42 frames, or 0.7 s, have passed since the enter. The flag can only still be up
    // because the stay restarted the half second.
    e.Frames(27);                 // 0.45 s after the last contact
    EXPECT_TRUE(wheel.isInTrigger);
    e.Frames(4);  // 0.516 s
    EXPECT_FALSE(wheel.isInTrigger);
}

TEST(GetTag, BuildsFromTheAuthoredPairsAndAddRewritesThem) {
    PartsEngine e;
    auto& tag = GameObject::Create("Gauge").AddComponent<GetTag>();
    tag.mainTags = {{"最小值", "-30"}, {"最大值", "45.5"}};
    // The lookup is empty until the first getTag call builds it from mainTags.
    EXPECT_FALSE(tag.mainTag.has_value());
    EXPECT_EQ(tag.getTag().at("最大值"), "45.5");
    EXPECT_THROW(tag.getTag().at("Color"), std::out_of_range);

    // Add replaces the value of a known key and appends an unknown one, in the lookup and in the
    // authored list alike: two pairs plus Color make three.
    tag.Add("最小值", "-10");
    tag.Add("Color", "ff8800");
    EXPECT_EQ(tag.getTag().at("最小值"), "-10");
    EXPECT_EQ(tag.mainTags.size(), 3u);
    EXPECT_NE(std::find(tag.mainTags.begin(), tag.mainTags.end(), MainTag("Color", "ff8800")), tag.mainTags.end());
}

// A duplicate key does not throw: the lookup stays usable with the first value, and the error
// shows only in the engine's exit code.
TEST(GetTag, AKeyAuthoredTwiceFailsTheRunAndKeepsItsFirstValue) {
    PartsEngine e;
    auto& tag = GameObject::Create("Gauge").AddComponent<GetTag>();
    tag.mainTags = {{"最小值", "1"}, {"最小值", "2"}};
    EXPECT_EQ(tag.getTag().at("最小值"), "1");
    EXPECT_EQ(e.engine.exitCode(), 1);
}

TEST(GetTag, SceneDataSetsThePairs) {
    PartsEngine e;
    auto& tag = GameObject::Create("Gauge").AddComponent<GetTag>();
    FieldContext context;
    ComponentRegistry::SetField(tag, "mainTags", nlohmann::json::parse(R"([{"key": "Color", "value": "00ff00"}])"),
                                context);
    EXPECT_EQ(tag.getTag().at("Color"), "00ff00");
    // A pair must be an object with key and value; a bare array is rejected with FieldError.
    EXPECT_THROW(ComponentRegistry::SetField(tag, "mainTags", nlohmann::json::parse(R"([["Color"]])"), context),
                 FieldError);
}

}  // namespace
}  // namespace rumbler::test
