#include "platform/storage/json_text.h"

#include <algorithm>

#include "platform/storage/json_nesting.h"

namespace rumbler {

namespace {

// "line L, column C" of a byte offset (columns count bytes).
std::string Place(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < std::min(byte, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message after its "[json.exception.parse_error.101] parse error at line 1, column 2:
// ".
std::string Reason(const std::string& what) {
    size_t colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

template <class Json>
std::string ParseJsonText(const std::string& text, Json& out) {
    if (auto deep = FindTooDeepNesting(text))
        return Place(text, *deep) + ": nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    try {
        out = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        return {};
    } catch (const nlohmann::json::parse_error& e) {
        // The byte is one past the offending character.
        return Place(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + Reason(e.what());
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double ("1e999") is refused without a position.
        return Reason(e.what());
    }
}

template std::string ParseJsonText(const std::string&, nlohmann::json&);
template std::string ParseJsonText(const std::string&, nlohmann::ordered_json&);

}  // namespace rumbler
