#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

namespace rumbler {

// `pixels` (RGBA, top row first, `width` × `height`) as a PNG file's bytes, lossless. Bands of
// rows are filtered and compressed on several threads and joined into one stream, so a full-HD
// frame encodes in a few milliseconds; the fast compression level trades some size for that.
// Empty when zlib fails.
std::vector<uint8_t> EncodeRgbaPng(const Pixel32* pixels, int width, int height);

}  // namespace rumbler
