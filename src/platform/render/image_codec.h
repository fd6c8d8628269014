#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace rumbler {

// PNG (and, for decoding, JPEG) between textures, bytes and files. Failures return empty
// results and are logged; they never throw.
std::vector<uint8_t> EncodePng(const Texture& texture);
// Decodes PNG or JPEG bytes into `texture`, resizing it to the image; false on bad bytes.
bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& texture);
std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes);
bool SavePng(const Texture& texture, const std::filesystem::path& file);
std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file);
// Rasterises an SVG file at `width` × `height` pixels (0 × 0 = its own size).
std::shared_ptr<Texture> LoadSvgFile(const std::filesystem::path& file, int width, int height);

}  // namespace rumbler
