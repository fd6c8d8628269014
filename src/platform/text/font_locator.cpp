/*
 * Chooses the path of the one font the program draws with: an override from the environment wins
 * and is returned without checking that the file exists, otherwise fontconfig picks the nearest
 * installed match.
 */
#include "platform/text/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace rumbler {

std::string FindFontFile() {
    if (const char* own = std::getenv("RUMBLER_FONT"); own && *own) return own;
    if (!FcInit()) return {};
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh"));
    if (!pattern) return {};
    // FcFontMatch expects a pattern that has already been through both the configuration's
    // substitutions and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        // The path belongs to `match`, so it is copied into `file` before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace rumbler
