#pragma once
#include <SDL.h>

#include <span>

namespace rumbler {

class Texture;

// Draws triangles (three indices each) straight into an ARGB8888 frame, only inside `clip`,
// blended over what is there (or copied when `blend` is false), with the picture SDL's
// software renderer draws: corners on whole pixels, pixel centres sampled under the top-left
// rule, nearest texels, vertex colours interpolated and multiplied in. Each row is walked only
// across the triangle's own span, and texels and colours are stepped exactly in integers, so a
// pixel costs a few additions. `texture` nullptr fills with the vertex colours.
void RasterTriangles(SDL_Surface& frame, const SDL_Rect& clip, const Texture* texture,
                     std::span<const SDL_Vertex> vertices, std::span<const int> indices, bool blend);

}  // namespace rumbler
