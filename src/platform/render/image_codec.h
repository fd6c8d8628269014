#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace rumbler {

// PNG (and, for decoding, JPEG) between textures, bytes and files. Failures return empty
// results and never throw; decoding says why in `problem` (when given) for the caller to log.
// A picture is decoded or rasterised only when its declared size fits the image budget
// (image_budget.h), checked before anything is allocated for it.
std::vector<uint8_t> EncodePng(const Texture& texture);
// Decodes PNG or JPEG bytes into `texture`, resizing it to the image; false on bad bytes.
bool DecodeImage(const std::vector<uint8_t>& bytes, Texture& texture, std::string* problem = nullptr);
std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes, std::string* problem = nullptr);
bool SavePng(const Texture& texture, const std::filesystem::path& file);
std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file, std::string* problem = nullptr);
// Rasterises an SVG file at `width` × `height` pixels (0 × 0 = the size it declares).
std::shared_ptr<Texture> LoadSvgFile(const std::filesystem::path& file, int width, int height,
                                     std::string* problem = nullptr);
// The same from the SVG text itself.
std::shared_ptr<Texture> RasteriseSvg(std::string_view text, int width, int height, std::string* problem = nullptr);

}  // namespace rumbler
