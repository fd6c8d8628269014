#pragma once
#include <SDL.h>

#include "platform/render/texture.h"

namespace rumbler {

// Fills `rect` (clipped to `clip` and the frame) of an ARGB8888 frame with `colour`, blended over
// what is there or copied in its place, with the pixels SDL's software renderer gives a filled
// rectangle: each channel's products divided by 255. Large rectangles are filled in bands of rows
// on several threads.
void FillRectDirect(SDL_Surface& frame, const SDL_Rect& clip, const SDL_Rect& rect, Pixel32 colour, bool blend);

// The whole-pixel rectangle SDL's software renderer fills for `rect`: corner and size truncated,
// at least one pixel each way.
SDL_Rect FilledPixels(const SDL_FRect& rect);

}  // namespace rumbler
