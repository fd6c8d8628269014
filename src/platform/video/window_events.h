#pragma once
#include <SDL.h>

#include "platform/input/input.h"
#include "platform/math/vec.h"

namespace rumbler {

// Feeds one keyboard, mouse, touch or text event into `input`. `windowSize` and `pixelSize`
// convert SDL's window coordinates (top-left origin) into drawable pixels with the origin at
// the bottom-left. False for events it does not handle.
bool FeedInputEvent(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize, Input& input);

// The engine key for an SDL scancode; Key::Count for keys the game does not read.
Key KeyFromScancode(SDL_Scancode code);

}  // namespace rumbler
