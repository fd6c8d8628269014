/*
 * Draws discs and lines into a texture and records, for each step, the old colour of the pixels it
 * changes. BeginStep opens a step at the front of the queue, Stamp writes into that newest step,
 * and Revocation plays it back and drops it. With no step in the queue, stamps are painted but
 * cannot be undone.
 */
#include "garage/paint/paint_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace rumbler {

void PaintLayer::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void PaintLayer::MakeBlank(int width, int height) {
    texture_ = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), ToColor(backgroundColor));
}

void PaintLayer::Stamp(int x, int y) {
    if (!texture_) return;
    const int r = radius, w = texture_->width(), h = texture_->height();
    UndoStep* step = revocations_.empty() ? nullptr : &revocations_.front();
    for (int i = std::max(x - r, 0); i <= x + r && i < w; ++i) {
        // Half the disc's height in column i: with r = 5, a column 3 from the centre gets sqrt(25
        // - 9) = 4, so 9 pixels.
        const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - (i - x) * (i - x))));
        for (int j = std::max(y - half, 0); j <= y + half && j < h; ++j) {
            Pixel32& p = At(i, j);
            if (p == color) continue;
            // try_emplace keeps the first colour when overlapping stamps hit a pixel again, so
            // undo returns to the state before the stroke.
            if (step) step->try_emplace(j * w + i, p);
            p = color;
        }
    }
    texture_->Apply();
}

void PaintLayer::Line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    if (dx == 0 && dy == 0) {
        Stamp(x0, y0);
        return;
    }
    const int xmin = std::min(x0, x1), ymin = std::min(y0, y1);
    // At least 1, or a radius below 2 would leave the loops stuck at s = 0.
    const int step = std::max(radius / 2, 1);
    if (dx == 0) {  // vertical: the slope below would be infinite
        for (int s = 0; s <= dy; s += step) Stamp(x0, ymin + s);
        return;
    }
    const float k = static_cast<float>(y1 - y0) / static_cast<float>(x1 - x0);
    const int b = y0 - static_cast<int>(k * static_cast<float>(x0));
    // Stepping along the longer axis keeps the discs close together: from (0, 0) to (4, 10) k is
    // 2.5, and y = 4 gives x = 1.
    if (dy > dx) {
        for (int s = 0; s <= dy; s += step) {
            const int y = ymin + s;
            Stamp(static_cast<int>(static_cast<float>(y - b) / k), y);
        }
    } else {
        for (int s = 0; s <= dx; s += step) {
            const int x = xmin + s;
            Stamp(x, b + static_cast<int>(k * static_cast<float>(x)));
        }
    }
}

void PaintLayer::Revocation() {
    if (revocations_.empty() || !texture_) return;
    const int w = texture_->width();
    for (const auto& [index, before] : revocations_.front()) At(index % w, index / w) = before;
    revocations_.pop_front();
    texture_->Apply();
}

void PaintLayer::ClearAll() {
    if (!texture_) return;
    BeginStep();
    UndoStep& step = revocations_.front();
    const int w = texture_->width(), h = texture_->height();
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Pixel32& p = At(i, j);
            if (p == backgroundColor) continue;
            step.emplace(j * w + i, p);
            p = backgroundColor;
        }
    // An empty step would make the next undo appear to do nothing.
    if (step.empty()) revocations_.pop_front();
    texture_->Apply();
}

}  // namespace rumbler
