/*
 * Checks a text field through simulated clicks, typed text and key presses. A click on the field
 * gives it focus, typing then changes its text and the shown label, and Enter or a press elsewhere
 * ends the edit and reports the text.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace rumbler::test {
namespace {

class UiInputField : public UiFixture {
  protected:
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;

    UiInputField() {
        auto& box = Element("Field", nullptr, {0, 0}, {400, 60});
        field = &box.AddComponent<InputField>();
        shown = &GameObject::Create("Text", &box).AddComponent<Text>();
        hint = &GameObject::Create("Placeholder", &box).AddComponent<Text>();
        hint->text = "输入命令";
        field->textComponent = Ref<Text>(shown);
        field->placeholder = Ref<Graphic>(hint);
        // Collects every reported text, so tests can check how often an edit ended as well as with
        // what.
        field->onEndEdit = [this](const std::string& t) { ended.push_back(t); };
    }
    void Click(Vec2 at) {
        MouseButton(at, true);
        MouseButton(at, false);
    }
    void Type(const std::string& s) {
        Frame([&](Input& in) { in.AddTypedText(s); });
    }
    void Press(Key k) {
        Frame([&](Input& in) { in.SetKey(k, true); });
        Frame([&](Input& in) { in.SetKey(k, false); });
    }
};

TEST_F(UiInputField, TakesTypingOnlyWhileFocusedAndBackspaceRemovesAWholeCharacter) {
    // Typed before any click, so it must be dropped and the placeholder must stay.
    Type("x");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled());
    Click({960, 540});
    Type("ab中");
    EXPECT_EQ(shown->text, "ab中");
    EXPECT_FALSE(hint->enabled());
    // Removes 中 whole, though it takes three bytes in UTF-8.
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "ab");
    Press(Key::Backspace);
    Press(Key::Backspace);
    // The text is already empty here; one more Backspace changes nothing.
    Press(Key::Backspace);
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(UiInputField, EnterOrAPressElsewhereEndsTheEdit) {
    Click({960, 540});
    Type("游戏胜利");
    Press(Key::Enter);
    EXPECT_THAT(ended, ::testing::ElementsAre("游戏胜利"));
    EXPECT_FALSE(field->isFocused());
    Type("!");
    EXPECT_EQ(field->text, "游戏胜利");
    Click({960, 540});
    // The second edit typed nothing, but leaving it still reports the unchanged text.
    Click({10, 10});
    EXPECT_THAT(ended, ::testing::ElementsAre("游戏胜利", "游戏胜利"));
}

TEST_F(UiInputField, KeepsToTheCharacterLimitAndDropsControlCharacters) {
    field->characterLimit = 3;
    Click({960, 540});
    // The tab and the delete character are dropped without using up the limit, which counts
    // characters, not bytes: a, b and 中 make three.
    Type("a\tb\x7f中文");
    EXPECT_EQ(field->text, "ab中");
}

}  // namespace
}  // namespace rumbler::test
