/*
 * Turns tagged text into runs in one pass from left to right. ParseRichText copies the text
 * between tags into runs with the current look, and hands what stands between the angle brackets
 * to ApplyTag, which changes that look. The stack holds the look that was in force before each
 * open tag, so closing a tag means restoring a saved look.
 */
#include "platform/text/rich_text.h"

#include <optional>

#include "platform/math/hex_color.h"

namespace rumbler {

namespace {

struct Look {
    Color color;
    float size;
    bool bold;
};

enum class TagKind { Color, Size, Bold };

// Applies a tag to the look stack; false when the text is no tag we know.
bool ApplyTag(std::string_view tag, std::vector<std::pair<TagKind, Look>>& stack, Look& look) {
    // Finds the innermost open tag of this kind and restores the look from before it. Tags opened
    // inside it are closed as well: in "<b><size=40>x</b>y" the y is back to both the old weight
    // and the old size. With no match nothing changes, but the caller still counts the tag as
    // handled.
    auto close = [&](TagKind kind) {
        for (size_t i = stack.size(); i-- > 0;)
            if (stack[i].first == kind) {
                look = stack[i].second;
                stack.erase(stack.begin() + long(i), stack.end());
                return;
            }
    };
    if (tag == "/color") return close(TagKind::Color), true;
    if (tag == "/size") return close(TagKind::Size), true;
    if (tag == "/b") return close(TagKind::Bold), true;
    if (tag == "b") {
        stack.push_back({TagKind::Bold, look});
        look.bold = true;
        return true;
    }
    if (tag.starts_with("color=")) {
        auto c = ParseHexColor(tag.substr(6));
        if (!c) return false;
        stack.push_back({TagKind::Color, look});
        // The alpha multiplies the current one, so half-transparent text stays so inside a colour
        // tag.
        look.color = {c->r, c->g, c->b, c->a * look.color.a};
        return true;
    }
    if (tag.starts_with("size=")) {
        float v = 0;
        auto digits = tag.substr(5);
        auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The number must fill the rest of the tag, so "size=12px" is refused and shown as text.
        if (err != std::errc() || end != digits.data() + digits.size() || v <= 0) return false;
        stack.push_back({TagKind::Size, look});
        look.size = v;
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view utf8, Color color, float size, bool bold) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Look>> stack;
    Look look{color, size, bold};
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        // Text in an unchanged look extends the last run, so a stray "<" or a dropped closing tag
        // does not split it.
        if (!runs.empty() && runs.back().color == look.color && runs.back().size == look.size &&
            runs.back().bold == look.bold)
            runs.back().text += text;
        else
            runs.push_back({std::string(text), look.color, look.size, look.bold});
    };
    size_t i = 0;
    while (i < utf8.size()) {
        size_t open = utf8.find('<', i);
        if (open == std::string_view::npos) break;
        size_t end = utf8.find('>', open);
        if (end == std::string_view::npos) break;
        append(utf8.substr(i, open - i));
        if (ApplyTag(utf8.substr(open + 1, end - open - 1), stack, look)) {
            i = end + 1;
        } else {
            // Only the "<" is taken as text and the scan resumes right after it, so a real tag
            // further on is still found: "a<b<b>c" gives a plain "a<b" and a bold "c".
            append("<");
            i = open + 1;
        }
    }
    append(utf8.substr(std::min(i, utf8.size())));
    return runs;
}

std::string StripRichText(std::string_view utf8) {
    std::string out;
    for (auto& run : ParseRichText(utf8, Color::White(), 1, false)) out += run.text;
    return out;
}

}  // namespace rumbler
