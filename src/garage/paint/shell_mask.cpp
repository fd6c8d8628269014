#include "garage/paint/shell_mask.h"

#include <algorithm>
#include <vector>

namespace rumbler {

namespace {
constexpr uint8_t kOutsideAlpha = 25;  // 0.1 of full: at or below, the shell is not there
const Pixel32 kCleared{255, 255, 255, 0};

// Which shell column or row each painting column or row samples; -1 past the shell's edge.
std::vector<int> Samples(int count, float factor, int limit) {
    std::vector<int> at(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int s = static_cast<int>((static_cast<float>(i) + 0.5f) * factor);
        at[static_cast<size_t>(i)] = s < limit ? s : -1;
    }
    return at;
}
}  // namespace

void MaskToShell(Texture& painting, const Texture& shell, Vec2 shellPerPaint) {
    const int w = painting.width(), h = painting.height(), sw = shell.width(), sh = shell.height();
    const std::vector<int> columns = Samples(w, shellPerPaint.x, sw), rows = Samples(h, shellPerPaint.y, sh);
    std::vector<Pixel32>& pixels = painting.mutableRows();
    for (int j = 0; j < h; ++j) {
        const int sj = rows[static_cast<size_t>(j)];
        Pixel32* row = &pixels[static_cast<size_t>(h - 1 - j) * static_cast<size_t>(w)];
        for (int i = 0; i < w; ++i) {
            const int si = columns[static_cast<size_t>(i)];
            if (sj < 0 || si < 0 || shell.RawPixel(si, sh - 1 - sj).a <= kOutsideAlpha) row[i] = kCleared;
        }
    }
    painting.Apply();
}

}  // namespace rumbler
