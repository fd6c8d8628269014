#pragma once
#include <vector>

#include "platform/render/texture.h"

namespace rumbler {

// Bilinear resampling of the region (x, y, w, h) of `source` (top-left origin, y down) to
// `width` × `height` pixels, in premultiplied alpha so transparent edges do not darken.
// Meant for ratios up to about 2 either way.
std::vector<Pixel32> Resample(const Texture& source, int x, int y, int w, int h, int width, int height);

}  // namespace rumbler

namespace rumbler {

// The region resampled to `width` × `height` and turned clockwise on screen by `degrees`
// about its centre, into its bounding box (`outWidth` × `outHeight`, transparent around).
std::vector<Pixel32> ResampleTurned(const Texture& source, int x, int y, int w, int h, int width, int height,
                                    float degrees, int& outWidth, int& outHeight);

}  // namespace rumbler
