#pragma once
#include "platform/math/vec.h"
#include "platform/render/texture.h"

namespace rumbler {

// Cuts a painting to a shell's outline: every painting pixel whose shell pixel is (nearly)
// transparent becomes transparent white. Painting pixel (i, j) lies over shell pixel
// (i × shellPerPaint.x, j × shellPerPaint.y), sampled at the pixel's centre; both pictures have
// their bottom-left corners together.
void MaskToShell(Texture& painting, const Texture& shell, Vec2 shellPerPaint);

}  // namespace rumbler
