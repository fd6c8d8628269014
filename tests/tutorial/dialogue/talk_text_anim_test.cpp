/*
 * Runs a bubble's typing effect frame by frame and watches its text and the count of its end
 * event, before activation, while typing, and after it is hidden and shown again.
 */
#include "tutorial/dialogue/talk_text_anim.h"

#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/ui/text.h"
#include "vehicle/driver/driver_fixture.h"

namespace rumbler::test {
namespace {

// The opening's bubbles type their own laid-out line once and announce the end once.
TEST(TalkTextAnim, TypesItsLineOnceAndAnnouncesTheEndAfterItsLength) {
    Engine engine;
    FreshGameState fresh{engine};
    EventCounter ends{"TeachTalkEnd"};
    const std::string line(30, 'o');  // 1.5 s
    GameObject& bubble = GameObject::Create("bubble");
    bubble.SetActive(false);
    Text& text = bubble.AddComponent<Text>();
    text.text = line;
    bubble.AddComponent<TalkTextAnim>();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    };
    frames(30);
    EXPECT_EQ(text.text, line) << "nothing happens before it is first active";
    bubble.SetActive(true);
    frames(2);
    EXPECT_LT(text.text.size(), 3u);
    frames(84);  // 1.45 s in
    EXPECT_EQ(ends["TeachTalkEnd"], 0);
    // These bring the active time to 92 frames, 1.53 s, just past the 1.5 s the 30 letters take.
    frames(6);
    EXPECT_EQ(text.text, line);
    EXPECT_EQ(ends["TeachTalkEnd"], 1);
    bubble.SetActive(false);
    frames(1);
    bubble.SetActive(true);
    // Two seconds is longer than the whole line, so a second typing would also have sent a second
    // end event.
    frames(120);
    EXPECT_EQ(text.text, line);
    EXPECT_EQ(ends["TeachTalkEnd"], 1) << "shown again, it does not retype";
}

}  // namespace
}  // namespace rumbler::test
