#pragma once
#include <deque>
#include <memory>
#include <unordered_map>

#include "platform/math/vec.h"
#include "platform/render/texture.h"

namespace rumbler {

// A painting on a texture: round brush stamps, straight strokes between brush positions, undo of
// whole strokes and clearing. Pixel (0, 0) is the bottom-left corner.
class PaintLayer {
  public:
    // Pixel index (row from the bottom × width + column) → the colour it had before the step.
    using UndoStep = std::unordered_map<int, Pixel32>;

    Pixel32 color{255, 255, 255, 255};
    int radius = 5;  // at least 2, so strokes advance by at least one pixel a stamp
    Pixel32 backgroundColor{255, 255, 255, 0};

    // A blank texture of the size, or an existing one; the undo steps stay.
    void SetTexture(std::shared_ptr<Texture> texture);
    void MakeBlank(int width, int height);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::deque<UndoStep>& revocations() const { return revocations_; }

    // A new stroke: what it paints is undone together.
    void BeginStep() { revocations_.emplace_front(); }
    // A disc of `radius` at (x, y); the part outside the texture is left out.
    void Stamp(int x, int y);
    // Stamps from the lower end of the longer axis every radius / 2 pixels towards the other end.
    void Line(int x0, int y0, int x1, int y1);
    // Puts back what the newest step changed; nothing when there is none.
    void Revocation();
    // Paints everything the background colour as one undoable step (none when already clear).
    void ClearAll();

  private:
    std::shared_ptr<Texture> texture_;
    std::deque<UndoStep> revocations_;

    Pixel32& At(int x, int y) {
        return texture_
            ->mutableRows()[static_cast<size_t>(texture_->height() - 1 - y) * static_cast<size_t>(texture_->width()) +
                            static_cast<size_t>(x)];
    }
};

}  // namespace rumbler
