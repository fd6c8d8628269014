#pragma once
#include <SDL.h>

#include "platform/app/options.h"

namespace rumbler {

class Prefs;

// Preference keys of the window's place between runs: pixels of the desktop (position) and of
// the window (size), and full screen as 1 or 0.
inline constexpr const char* kWindowXPreference = "window x";
inline constexpr const char* kWindowYPreference = "window y";
inline constexpr const char* kWindowWidthPreference = "window width";
inline constexpr const char* kWindowHeightPreference = "window height";
inline constexpr const char* kFullScreenPreference = "full screen";

struct WindowPlacement {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int width = 1280, height = 720;
    bool fullscreen = false;
};

// Where the window opens: the command line's --window and --fullscreen first, then the place it
// had when the last run ended. A stored size beyond the largest allowed or below a usable one is
// ignored, as is a position that lies on no display now.
WindowPlacement StoredPlacement(const Prefs* prefs, const Options& options);
// Keeps the window's place for the next run: its size and position only while it is a normal
// window (not full screen, maximised or minimised), and whether it is full screen.
void RememberPlacement(Prefs& prefs, SDL_Window* window);

}  // namespace rumbler
