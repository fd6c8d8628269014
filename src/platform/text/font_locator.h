#pragma once
#include <string>

namespace rumbler {

// The font file for both languages: $RUMBLER_FONT when set, else the file fontconfig matches
// for WenQuanYi Micro Hei with Chinese coverage. Empty when there is none.
std::string FindFontFile();

}  // namespace rumbler
