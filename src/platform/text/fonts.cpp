/*
 * Opens fonts on demand and owns them until Reset or destruction. The first lookup that misses the
 * cache starts SDL_ttf if needed and finds the font file; later misses reuse that path.
 */
#include "platform/text/fonts.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/text/font_locator.h"

namespace rumbler {

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

Fonts::~Fonts() {
    Reset();
}

void Fonts::Reset() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    looked_ = false;
    file_.clear();
}

bool Fonts::available() {
    return Font(16, false) != nullptr;
}

TTF_Font* Fonts::Font(int pixelSize, bool bold) {
    // Clamping comes before the key is built, so 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (!looked_) {
        // Set before the attempt, so a failed search is not repeated until Reset.
        looked_ = true;
        if (!TTF_WasInit() && TTF_Init() != 0)
            Log::WarningOnce("font-init", std::string("text disabled: ") + TTF_GetError());
        else
            file_ = FindFontFile();
        if (file_.empty()) Log::WarningOnce("font-missing", "no font found: text is not drawn");
    }
    TTF_Font* font = file_.empty() ? nullptr : TTF_OpenFontIndex(file_.c_str(), pixelSize, 0);
    if (!font && !file_.empty())
        Log::WarningOnce("font-open:" + file_, "cannot open font " + file_ + ": " + TTF_GetError());
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A null result is stored too, so a size that failed to open is not tried again until Reset.
    open_[key] = font;
    return font;
}

}  // namespace rumbler
