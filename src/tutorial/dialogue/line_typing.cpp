/*
 * Types a line into a text component through a tween whose duration is proportional to the line's
 * UTF-16 length.
 */
#include "tutorial/dialogue/line_typing.h"

#include "platform/objects/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_builders.h"
#include "platform/ui/text.h"

namespace rumbler {

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        // The lead byte alone decides: "é" (0xC3 0xA9) adds 1, an emoji starting with 0xF0 adds 2.
        units += c >= 0xF0 ? 2 : 1;        // a four-byte sequence is a surrogate pair
    }
    return units;
}

double TypingSeconds(std::string_view line) {
    return double(Utf16Length(line)) / kTypedLettersPerSecond;
}

Tween TypeLine(Text& text, const std::string& line, std::function<void()> done) {
    text.text.clear();
    // The setter looks the text up through this reference at each step and skips the write once it
    // is gone.
    Ref<Text> target(&text);
    return tween::TypeText(
               &text.gameObject(),
               [target](std::string shown) {
                   if (Text* t = target.get()) t->text = std::move(shown);
               },
               line, TypingSeconds(line))
        .SetEase(Ease::Linear)
        .OnComplete(std::move(done));
}

}  // namespace rumbler
