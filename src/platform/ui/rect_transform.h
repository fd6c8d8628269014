#pragma once
#include <array>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/render/screen_painter.h"
#include "platform/ui/ui_matrix.h"

namespace rumbler {

class Canvas;

// A rectangle in an element's own space, in canvas units; the origin is the element's pivot.
struct UiRect {
    Vec2 min;
    Vec2 size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= min.x + size.x && p.y >= min.y && p.y <= min.y + size.y;
    }
};

// Places a UI element inside its parent's rectangle. Anchors and pivot are fractions (0..1) of
// the parent's rectangle and of the own one; anchoredPosition (the pivot's offset from the anchor
// point) and sizeDelta (size beyond the anchors' span) are canvas units. The object's Transform adds
// its rotation, its scale and, as a further offset, its local position (normally zero).
// The element on a Canvas object spans the whole screen and ignores its own fields.
//
// The computed layout is cached and recomputed only when these fields, the transform, the
// parent chain or the screen (size, scale) change, so reading it is cheap.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The own rectangle in canvas units (origin at the pivot).
    UiRect rect() const;
    // Own canvas units → screen pixels.
    const UiMatrix& localToScreen() const;
    // Screen pixels → own canvas units.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    // Screen pixels of the corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // The screen-pixel box around the corners.
    ScreenRect GetScreenRect() const;
    Vec2 ScreenCenter() const { return localToScreen().Apply(rect().center()); }
    bool ContainsScreenPoint(Vec2 pixel) const { return rect().Contains(ScreenToLocal(pixel)); }
    // The rect transform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // Sets both anchors to one point.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

  private:
    // Everything the layout depends on; a change of any of these makes the cache stale.
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        unsigned long long poseVersion = 0;
        const RectTransform* parent = nullptr;
        unsigned long long parentStamp = 0;
        Vec2 screen;
        float scale = 0;
        bool operator==(const Inputs&) const = default;
    };
    mutable Inputs inputs_;
    mutable UiRect rect_;
    mutable UiMatrix matrix_;
    mutable UiMatrix inverse_;
    mutable unsigned long long stamp_ = 0;  // changes whenever the layout is recomputed
    mutable bool valid_ = false;

    void Refresh() const;
    Inputs CurrentInputs(const RectTransform* parent) const;
    void Compute(const RectTransform* parent) const;
};

}  // namespace rumbler
