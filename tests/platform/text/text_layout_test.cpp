/*
 * Tests rich text parsing, line wrapping and the cache of rendered text. Wrapping runs against a
 * measurer with fixed widths, so expected lines follow from counting characters; the cache tests
 * use the real font and therefore compare sizes instead of naming them.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/render/text_cache.h"

namespace rumbler {
namespace {

// Every character 10 pixels wide (a space too), lines 20 high, whatever the look.
class FixedMeasurer : public TextMeasurer {
  public:
    float Width(std::string_view s, float, bool) override {
        float n = 0;
        // Skips UTF-8 continuation bytes (10xxxxxx), so characters are counted, not bytes: "你好" is
        // 6 bytes but 20 pixels wide.
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n * 10;
    }
    float LineHeight(float, bool) override { return 20; }
    float Ascent(float, bool) override { return 16; }
};

std::vector<std::string> Lines(const std::string& text, float width) {
    FixedMeasurer m;
    TextLayout layout = LayoutText(ParseRichText(text, Color::White(), 20, false), width, 1, 0, m);
    std::vector<std::string> lines(size_t(layout.lineCount));
    for (auto& p : layout.pieces) lines[size_t(p.line)] += p.text;
    return lines;
}

TEST(TextLayout, WrapsLatinAtSpacesAndChineseBetweenAnyCharacters) {
    // "hello big" takes 90 of the 95 pixels; the space at the break belongs to neither line.
    EXPECT_EQ(Lines("hello big world", 95), (std::vector<std::string>{"hello big", "world"}));
    EXPECT_EQ(Lines("你好小司机", 30), (std::vector<std::string>{"你好小", "司机"}));
    // "你好" would fill the 20 pixels, but then the comma would start the next line, so 好 moves down
    // with it.
    EXPECT_EQ(Lines("你好，小司机", 20),
              (std::vector<std::string>{"你", "好，", "小司", "机"}));  // no line starts with ，
    EXPECT_EQ(Lines("开车 drive car", 60), (std::vector<std::string>{"开车", "drive", "car"}));
    // A word wider than the line is cut wherever it is full.
    EXPECT_EQ(Lines("abcdefgh", 30), (std::vector<std::string>{"abc", "def", "gh"}));
    // Width 0 turns wrapping off; only the newline breaks.
    EXPECT_EQ(Lines("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
}

TEST(TextLayout, TagsChangeTheLookAndAreNeverText) {
    auto runs = ParseRichText("a<color=#ff0000>b<b>c</b></color><size=40>d</size></i>e<x>", Color::Black(), 20, false);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].size, 40);
    // A closing tag without an opener and an unknown tag stay as text.
    EXPECT_EQ(runs[4].text, "</i>e<x>");
    EXPECT_EQ(StripRichText("<color=#ff0000>ab</color>"), "ab");
}

TEST(TextLayout, MeasuringWithTheRealFontIgnoresTags) {
    TextStyle style;
    Vec2 plain = TextCache::Get().Measure("ab", style, 0);
    EXPECT_EQ(TextCache::Get().Measure("<color=#ff0000>ab</color>", style, 0), plain);
    EXPECT_GT(plain.x, 0);
    EXPECT_GT(TextCache::Get().Measure("你好", style, 0).x, plain.x);
}

TEST(TextCache, RendersUnchangedTextOnceAndDropsItWhenUnused) {
    TextCache cache;
    TextStyle style;
    cache.Trim(0);
    auto& block = cache.Render("你好 Hello", style, 0);
    ASSERT_TRUE(block.texture);
    style.color.a = 0.3f;  // fading reuses the block
    cache.Render("你好 Hello", style, 0);
    EXPECT_EQ(cache.renders(), 1);
    cache.Trim(TextCache::kKeepSeconds + 1);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace rumbler
