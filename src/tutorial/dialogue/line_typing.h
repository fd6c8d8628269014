#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/tween/tween.h"

namespace rumbler {

class Text;

// Letters typed per second; a letter is one UTF-16 code unit of the line.
inline constexpr double kTypedLettersPerSecond = 20;

// UTF-16 code units of a UTF-8 line: one per character, two for characters beyond U+FFFF.
size_t Utf16Length(std::string_view utf8);
// Seconds a line takes to type: 10 letters take 0.5 s.
double TypingSeconds(std::string_view line);

// Empties `text` and types `line` into it at an even pace, markup tags whole; `done` runs once
// the whole line shows (also when the tween is completed early). The tween belongs to the text.
Tween TypeLine(Text& text, const std::string& line, std::function<void()> done);

}  // namespace rumbler
