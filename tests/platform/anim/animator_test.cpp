/*
 * Drives an Animator through states, transitions and tracks written as scene-file JSON. Load()
 * sets a field the way the component registry does, then Frames() advances the engine in steps of
 * 1/60 second and the tests read back the current state or the animated objects. Times in the
 * checks are therefore frame counts: 30 frames are half a second at normal speed.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include "platform/anim/color_animatable.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"

namespace rumbler {
namespace {

constexpr double kFrame = 1.0 / 60;

// Keeps the last colour the animator sent, so a colour track can be checked without a real
// renderer.
struct RecordedColor : Component, ColorAnimatable {
    Color color = Color::White();
    void SetAnimatedColor(Color c) override { color = c; }
};

class AnimatorTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
    // Sets the animator's fields from scene-file JSON.
    void Load(const char* field, const char* json) {
        FieldContext context;
        // Field errors surface here as exceptions, which the malformed-data test relies on.
        ComponentRegistry::SetField(animator, field, nlohmann::json::parse(json), context);
    }
    Engine engine;
    GameObject& root = GameObject::Create("Device");
    Animator& animator = root.AddComponent<Animator>();
};

// A state without a length gets 1 second, while an explicit 0 stays 0. The first stored state is
// current before any frame has run.
TEST_F(AnimatorTest, ClipsListStateLengthsInStoredOrder) {
    Load("states", R"([{"name": "Transport", "length": 1.5}, {"name": "Idle"}, {"name": "End", "length": 0}])");
    auto clips = animator.clips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].name, "Transport");
    EXPECT_FLOAT_EQ(clips[0].length, 1.5f);
    EXPECT_EQ(clips[1].name, "Idle");
    EXPECT_FLOAT_EQ(clips[1].length, 1.f);
    EXPECT_FLOAT_EQ(clips[2].length, 0.f);
    EXPECT_EQ(animator.currentStateName(), "Transport");
}

TEST_F(AnimatorTest, TriggersTakeTheirTransitionOnceAndWaitWhenNoneLeavesTheState) {
    Load("states", R"([{"name": "Close", "loop": true}, {"name": "Open", "loop": true}])");
    Load("transitions", R"([{"from": "Close", "trigger": "open", "to": "Open"},
                            {"from": "Open", "trigger": "close", "to": "Close"}])");
    animator.SetTrigger("close");  // nothing leaves Close by "close": it waits
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Close");
    EXPECT_TRUE(animator.IsTriggerSet("close"));
    // The waiting trigger has to be cleared first. Left set, it would match the transition out of
    // Open and send the animator back to Close.
    animator.ResetTrigger("close");
    animator.SetTrigger("open");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Open");
    EXPECT_FALSE(animator.IsTriggerSet("open"));
    Frames(5);
    EXPECT_EQ(animator.currentStateName(), "Open");
}

// At speed 2 a 0.5 second state lasts 0.25 seconds, or 15 frames. After 14 it stands at 14/60 · 2
// / 0.5 ≈ 0.93, the paused frames add nothing, and one more frame finishes it and enters Idle.
TEST_F(AnimatorTest, StateEndsIntoNextAtItsLengthScaledBySpeedAndHoldsWhilePaused) {
    Load("states", R"([{"name": "Idle", "loop": true}, {"name": "GameEndAnim", "length": 0.5, "next": "Idle"}])");
    animator.speed = 2;
    animator.Play("GameEndAnim");
    Frames(14);
    EXPECT_EQ(animator.currentStateName(), "GameEndAnim");
    EXPECT_NEAR(animator.normalizedTime(), 14 * kFrame * 2 / 0.5, 1e-4);
    engine.time.timeScale = 0;
    Frames(30);
    EXPECT_EQ(animator.currentStateName(), "GameEndAnim");
    engine.time.timeScale = 1;
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownStateChangesNothing) {
    Load("states", R"([{"name": "A"}])");
    animator.Play("B");
    EXPECT_EQ(animator.currentStateName(), "A");
}

// Paths start below the animator's own object, so "Body/Arm" is a grandchild of root. Each key
// begins with its time, followed by the values. Halfway through, position, rotation, scale and
// alpha are midway between their keys, whereas the lamp is still visible because its second key
// comes at 0.75.
TEST_F(AnimatorTest, TracksKeyChildTransformsColourAndVisibility) {
    GameObject& arm = GameObject::Create("Arm", &GameObject::Create("Body", &root));
    GameObject& lamp = GameObject::Create("Lamp", &root);
    auto& lampColor = lamp.AddComponent<RecordedColor>();
    Load("states", R"([{"name": "Wave", "length": 1, "tracks": [
        {"path": "Body/Arm", "property": "position", "keys": [[0, 0, 0], [1, 2, 4]]},
        {"path": "Body/Arm", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "Body/Arm", "property": "scale", "keys": [[0, 1], [1, 3]]},
        {"path": "Lamp", "property": "color", "keys": [[0, 1, 1, 1, 1], [1, 0, 0, 0, 0]]},
        {"path": "Lamp", "property": "active", "keys": [[0, 1], [0.75, 0]]}]}])");
    Frames(30);
    EXPECT_NEAR(arm.transform().localPosition().x, 1, 1e-3);
    EXPECT_NEAR(arm.transform().localPosition().y, 2, 1e-3);
    EXPECT_NEAR(arm.transform().localRotation(), 45, 1e-2);
    EXPECT_NEAR(arm.transform().localScale().x, 2, 1e-3);
    EXPECT_NEAR(lampColor.color.a, 0.5, 1e-3);
    EXPECT_TRUE(lamp.activeSelf());
    // This reaches the full length of 1 second. Wave neither loops nor names a next state, so the
    // last values stay.
    Frames(30);
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_NEAR(arm.transform().localPosition().x, 2, 1e-3);  // held at the end
}

// The rows hold a misspelt key, a state without a name, an unknown property, and a position key
// with one value where x and y are needed. Each must throw FieldError instead of being ignored.
TEST_F(AnimatorTest, MalformedDataNamesTheField) {
    for (const char* bad : {R"([{"name": "A", "lenght": 1}])", R"([{"length": 1}])",
                            R"([{"name": "A", "tracks": [{"property": "spin", "keys": []}]}])",
                            R"([{"name": "A", "tracks": [{"property": "position", "keys": [[0, 1]]}]}])"}) {
        EXPECT_THROW(Load("states", bad), FieldError) << bad;
    }
}

}  // namespace
}  // namespace rumbler
