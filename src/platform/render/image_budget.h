#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rumbler {

// The largest picture the game decodes, rasterises or draws in one piece: an 8K frame. Every
// size is checked here, in 64-bit arithmetic, before anything is allocated for it.
constexpr std::int64_t kMaxImageSide = 8192;
constexpr std::int64_t kMaxImagePixels = 7680LL * 4320;

// "" when a width × height picture fits the budget, otherwise why it does not.
std::string ImageSizeProblem(std::int64_t width, std::int64_t height);
inline bool FitsImageBudget(std::int64_t width, std::int64_t height) {
    return ImageSizeProblem(width, height).empty();
}

struct ImageSize {
    std::int64_t width = 0, height = 0;
    const char* type = "";  // "PNG" or "JPG" from ProbeImageSize, as SDL_image names them
};

// The size a PNG or JPEG file declares in its header, read without decoding; nullopt for bytes
// that are neither.
std::optional<ImageSize> ProbeImageSize(std::string_view bytes);

struct SvgSize {
    double width = 0, height = 0;  // pixels, may be fractional
};

// The size in pixels an SVG declares on its <svg> tag: width and height (px, pt, pc, mm, cm, in,
// or none), else its viewBox. Never throws; nullopt when it declares none that is usable.
std::optional<SvgSize> DeclaredSvgSize(std::string_view svgText);
// Whole pixels to hold `size`, saturating far above the budget.
ImageSize WholePixels(SvgSize size);

}  // namespace rumbler
