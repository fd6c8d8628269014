#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace rumbler {

// The opened game font at each pixel size and weight, opened on first use and kept for the
// run. Without a usable font every lookup answers nullptr (logged once) and text draws as
// nothing.
class Fonts {
  public:
    static Fonts& Get();
    ~Fonts();
    // `pixelSize` is clamped to 1..512.
    TTF_Font* Font(int pixelSize, bool bold);
    bool available();
    // Drops the opened fonts and looks the font file up again (RUMBLER_FONT changed).
    void Reset();

  private:
    std::map<std::pair<int, bool>, TTF_Font*> open_;
    std::string file_;
    bool looked_ = false;
};

}  // namespace rumbler
