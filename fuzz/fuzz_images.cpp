// Pictures: any bytes given to the PNG/JPEG decoder or to the SVG size reader and rasteriser are
// refused or decoded within the image budget, never crash and never allocate past it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/render/image_budget.h"
#include "platform/render/image_codec.h"

using namespace rumbler;

namespace {
// Rasterising is slow at large sizes; the size check for those is fuzzed on its own.
constexpr std::int64_t kRasterisedPixels = 512 * 512;
}  // namespace

// SDL keeps its error text in a per-thread buffer made on first use; making it before the first
// input keeps the leak checker from taking it for a leak of that input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("ready");
    std::string problem;
    DecodeImage(std::vector<uint8_t>{0}, &problem);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string problem;
    if (auto texture = DecodeImage(bytes, &problem))
        if (!FitsImageBudget(texture->width(), texture->height())) std::abort();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto declared = DeclaredSvgSize(text)) {
        const ImageSize whole = WholePixels(*declared);
        if (FitsImageBudget(whole.width, whole.height) && whole.width * whole.height <= kRasterisedPixels) {
            // The rasteriser keeps the drawing's own proportions inside the size asked for.
            if (auto texture = RasteriseSvg(text, 0, 0, &problem))
                if (texture->width() > whole.width + 1 || texture->height() > whole.height + 1) std::abort();
        }
    }
    return 0;
}
