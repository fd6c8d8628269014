#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"
#include "platform/text/rich_text.h"

namespace rumbler {

// Font metrics, in pixels, for laying text out.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view utf8, float size, bool bold) = 0;
    virtual float LineHeight(float size, bool bold) = 0;
    virtual float Ascent(float size, bool bold) = 0;
};

// The game font's metrics (all zero when there is no font).
TextMeasurer& FontMeasurer();

// A piece of one line in one look, placed in the text block (pixels, origin top-left, y down).
struct PlacedText {
    std::string text;
    Color color;
    float size = 0;
    bool bold = false;
    float x = 0, top = 0;  // top of the piece's own font box
    float width = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<PlacedText> pieces;
    int lineCount = 0;
    Vec2 size;  // of the whole block
};

// Lays runs out in lines no wider than `maxWidth` (0 = only explicit line breaks). Chinese and
// Japanese characters may break between any two characters (but not before closing
// punctuation), other text at spaces; a word wider than a line breaks between characters.
// Spaces at a wrap are dropped. `alignX` places each line in the block: 0 left, 0.5 centre,
// 1 right. `lineSpacing` multiplies the font's line height.
TextLayout LayoutText(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, float alignX,
                      TextMeasurer& measurer);

}  // namespace rumbler
