#include "platform/tween/text_typing.h"

#include "platform/tween/tween_builders.h"
#include "tween_fixture.h"

namespace rumbler {
namespace {

using TweenTextTyping_ = TweenFixture;

TEST_F(TweenTextTyping_, TagsShowWholeWithTheLetterAfterThemAndChineseLettersCountOnce) {
    const std::string text = "<color=#ff0000>红色</color>的车";
    std::string shown = "unset";
    tween::TypeText(
        &car, [&](std::string s) { shown = std::move(s); }, text, 0.4)
        .SetEase(Ease::Linear);
    struct Case {
        int frames;
        std::string visible;
    };  // frames since the start, 60 per second
    const Case cases[] = {
        {1, ""},    {6, "<color=#ff0000>红"}, {12, "<color=#ff0000>红色"}, {18, "<color=#ff0000>红色</color>的"},
        {24, text},
    };
    int frame = 0;
    for (const auto& c : cases) {
        Frames(c.frames - frame);
        frame = c.frames;
        EXPECT_EQ(shown, c.visible) << "after " << c.frames << " frames";
    }
}

TEST(TweenTypedLetters, EdgesOfTheMarkup) {
    struct Case {
        std::string text;
        std::vector<size_t> ends;
    };
    const Case cases[] = {
        {"", {}},
        {"ab", {1, 2}},
        {"a<b", {1, 2, 3}},          // a '<' that opens no tag is a letter
        {"<b>x</b>", {8}},           // closing tag after the last letter ends with it
        {"<size=40></size>", {16}},  // tags alone show at the end
        {"车<i>a", {3, 7}},
        {"x<1>", {1, 2, 3, 4}},  // a tag name starts with a letter
    };
    for (const auto& c : cases) EXPECT_EQ(TypedLetterEnds(c.text), c.ends) << c.text;
}

}  // namespace
}  // namespace rumbler
