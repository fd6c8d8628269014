/*
 * Scans the raw text once, without recursion, so callers can refuse it before a parser descends
 * into it.
 */
#include "platform/storage/json_nesting.h"

namespace rumbler {

std::optional<std::size_t> FindTooDeepNesting(std::string_view text, int maxDepth) {
    int depth = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '"') {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // string.
            for (++i; i < n && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // Lands on the closing slash, which the loop's ++i then passes; an unclosed comment
            // ends the scan.
            i = end == std::string_view::npos ? n : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace rumbler
