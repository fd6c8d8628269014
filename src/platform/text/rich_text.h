#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace rumbler {

// A stretch of text with one look.
struct TextRun {
    std::string text;  // UTF-8, tags removed
    Color color;
    float size = 32;  // pixels
    bool bold = false;
};

// Splits rich text into runs: <color=#rrggbb> (or #rrggbbaa), <size=N> and <b> change the look
// until their closing tag; the tags themselves are never part of a run. Tags nest. A closing
// tag without its opening one is dropped; anything else in angle brackets is plain text.
std::vector<TextRun> ParseRichText(std::string_view utf8, Color color, float size, bool bold);

// The text without its tags.
std::string StripRichText(std::string_view utf8);

}  // namespace rumbler
