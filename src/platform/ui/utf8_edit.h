#pragma once
#include <string>
#include <string_view>

namespace rumbler {

// Removes the last UTF-8 character (all its bytes); nothing when empty.
void PopLastUtf8Char(std::string& text);
// Characters (code points) in UTF-8 text.
size_t Utf8Length(std::string_view text);
// `typed` without control characters, cut so that `text` + it holds at most `limit`
// characters (0 = no limit).
std::string TypedToAppend(std::string_view text, std::string_view typed, size_t limit);

}  // namespace rumbler
