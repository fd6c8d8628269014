#pragma once
#include <vector>

#include "platform/render/polygon_clip.h"

namespace rumbler {

// SDL's geometry call has no repeat mode, and its back ends treat u outside 0..1 differently.
// This cuts triangles whose u runs past 0..1 along the whole-u lines and shifts each piece's u
// back into 0..1, so a texture repeats along u the same way on every renderer. Triangles that
// already lie within 0..1 are left as they are; v is never changed.
void TileAlongU(std::vector<ClipVertex>& vertices, std::vector<int>& indices);

}  // namespace rumbler
