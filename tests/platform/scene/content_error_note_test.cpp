/*
 * Checks that a content error note is an object of the running world, that a second message takes
 * the first one's place, and that the note goes by itself while the rest of the scene stays.
 */
#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/scene/content_error_note.h"
#include "platform/ui/text.h"

namespace rumbler {
namespace {

TEST(ContentErrorNote, ShowsOverTheSceneThatRunsOnAndGoesAfterAWhile) {
    Engine engine;
    engine.world.CreateObject("Level");
    ASSERT_TRUE(ShowContentErrorNote(engine.world, "no scene named \"Nowhere\""));
    ASSERT_TRUE(ShowContentErrorNote(engine.world, "no scene named \"Elsewhere\"")) << "a second replaces the first";
    GameObject* note = engine.world.Find("(content error note)");
    ASSERT_NE(note, nullptr);
    Text* text = note->ComponentAt<Text>("背景/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "no scene named \"Elsewhere\"");
    EXPECT_FALSE(text->raycastTarget) << "taps go through to the scene";
    // 600 frames of 1/60 s make 10 s, and 180 more make 13 s, so the note's life must end between
    // those two times.
    for (int i = 0; i < 60 * 10; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_NE(engine.world.Find("(content error note)"), nullptr) << "still there after 10 s";
    engine.time.timeScale = 0;  // paused: the note goes on frame time all the same
    for (int i = 0; i < 60 * 3; ++i) engine.RunFrame(1.0 / 60);
    EXPECT_EQ(engine.world.Find("(content error note)"), nullptr);
    EXPECT_NE(engine.world.Find("Level"), nullptr) << "the scene stays";
}

}  // namespace
}  // namespace rumbler
