/*
 * Edits UTF-8 text by whole characters, using the continuation-byte test to find where each one
 * starts.
 */
#include "platform/ui/utf8_edit.h"

namespace rumbler {

namespace {
bool IsContinuation(unsigned char c) {
    // Continuation bytes look like 10xxxxxx: 0xA9 masked gives 0x80, while the lead byte 0xC3
    // gives 0xC0.
    return (c & 0xC0) == 0x80;
}
}  // namespace

void PopLastUtf8Char(std::string& text) {
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    // What remains at the end is the lead byte: for C3 A9 the loop removed A9 and this removes C3.
    if (!text.empty()) text.pop_back();
}

size_t Utf8Length(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += !IsContinuation(static_cast<unsigned char>(c));
    return n;
}

std::string TypedToAppend(std::string_view text, std::string_view typed, size_t limit) {
    std::string out;
    size_t count = Utf8Length(text);
    for (size_t i = 0; i < typed.size();) {
        size_t end = i + 1;
        while (end < typed.size() && IsContinuation(static_cast<unsigned char>(typed[end]))) ++end;
        auto lead = static_cast<unsigned char>(typed[i]);
        bool control = lead < 0x20 || lead == 0x7F;
        if (!control) {
            // With a limit of 5 and 4 characters present, typing "ab" appends only "a".
            if (limit && count >= limit) break;
            out.append(typed.substr(i, end - i));
            ++count;
        }
        i = end;
    }
    return out;
}

}  // namespace rumbler
