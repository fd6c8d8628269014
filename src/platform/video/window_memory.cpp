/*
 * Carries the window's place from one run to the next through the preferences. StoredPlacement
 * reads the keys that RememberPlacement writes, and checks them against the command line and the
 * displays present now.
 */
#include "platform/video/window_memory.h"

#include "platform/storage/prefs.h"

namespace rumbler {

namespace {

constexpr int kSmallestSide = 320;  // pixels; a smaller stored window is a mistake

// Whether the point lies on one of the displays connected now.
bool OnSomeDisplay(int x, int y) {
    // On failure the count is negative, so the loop is skipped and the window opens centred.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        SDL_Point p{x, y};
        // The right and bottom edges lie outside: a display 1920 wide at 0 holds x from 0 to 1919.
        if (SDL_PointInRect(&p, &bounds)) return true;
    }
    return false;
}

}  // namespace

WindowPlacement StoredPlacement(const Prefs* prefs, const Options& o) {
    WindowPlacement place;
    place.width = o.windowWidth;
    place.height = o.windowHeight;
    place.fullscreen = o.fullscreen;
    if (!prefs) return place;
    const int w = prefs->GetInt(kWindowWidthPreference), h = prefs->GetInt(kWindowHeightPreference);
    // Both sides must pass, or neither is used: a stored 1280 by 200 is dropped whole.
    const bool sizeUsable = w >= kSmallestSide && h >= kSmallestSide && w <= kMaxWindowWidth && h <= kMaxWindowHeight;
    if (!o.windowSizeGiven && sizeUsable) {
        place.width = w;
        place.height = h;
    }
    // Keys are tested for presence because 0 and negative numbers are real desktop positions.
    if (prefs->HasKey(kWindowXPreference) && prefs->HasKey(kWindowYPreference)) {
        const int x = prefs->GetInt(kWindowXPreference), y = prefs->GetInt(kWindowYPreference);
        if (OnSomeDisplay(x, y)) {
            place.x = x;
            place.y = y;
        }
    }
    if (!o.fullscreen) place.fullscreen = prefs->GetInt(kFullScreenPreference) == 1;
    return place;
}

void RememberPlacement(Prefs& prefs, SDL_Window* window) {
    if (!window) return;
    const Uint32 flags = SDL_GetWindowFlags(window);
    // SDL's desktop full screen flag contains this bit, so both kinds are recognised.
    const bool fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    prefs.SetInt(kFullScreenPreference, fullscreen ? 1 : 0);
    // The stored normal size and position stay as they were, ready for when the window leaves this
    // state.
    if (fullscreen || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    prefs.SetInt(kWindowXPreference, x);
    prefs.SetInt(kWindowYPreference, y);
    prefs.SetInt(kWindowWidthPreference, w);
    prefs.SetInt(kWindowHeightPreference, h);
}

}  // namespace rumbler
