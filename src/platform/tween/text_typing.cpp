#include "platform/tween/text_typing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace rumbler {

namespace {

// Length of the markup tag at `at` ("<b>", "</color>", "<size=40>"), or 0 if none starts there.
size_t TagLength(std::string_view text, size_t at) {
    if (text[at] != '<') return 0;
    size_t name = at + 1;
    if (name < text.size() && text[name] == '/') ++name;
    if (name >= text.size() || !std::isalpha(static_cast<unsigned char>(text[name]))) return 0;
    for (size_t i = name; i < text.size(); ++i) {
        if (text[i] == '>') return i + 1 - at;
        if (text[i] == '<' || text[i] == '\n') return 0;
    }
    return 0;
}

// Bytes of the UTF-8 character at `at`; a stray continuation byte counts on its own.
size_t CharLength(std::string_view text, size_t at) {
    size_t i = at + 1;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i - at;
}

}  // namespace

std::vector<size_t> TypedLetterEnds(std::string_view text) {
    std::vector<size_t> ends;
    size_t i = 0;
    while (i < text.size()) {
        if (size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CharLength(text, i);
        ends.push_back(i);
    }
    if (ends.empty()) {
        if (!text.empty()) ends.push_back(text.size());  // tags only: they show at the end
    } else {
        ends.back() = text.size();
    }
    return ends;
}

TextTypingTween::TextTypingTween(std::function<void(std::string)> set, std::string fullText)
    : set_(std::move(set)), text_(std::move(fullText)), ends_(TypedLetterEnds(text_)) {}

void TextTypingTween::Apply(float t, int /*loop*/) {
    int letters = static_cast<int>(ends_.size());
    // A hair of tolerance so that letter k shows at exactly t = k / letters.
    int count = std::clamp(static_cast<int>(std::floor(t * letters + 1e-4f)), 0, letters);
    if (count == shown_) return;
    shown_ = count;
    set_(count == 0 ? std::string() : text_.substr(0, ends_[count - 1]));
}

}  // namespace rumbler
