#pragma once
#include "platform/math/vec.h"
#include "platform/render/screen_painter.h"

namespace rumbler {

// What one camera shows and where: the mapping between world units and pixels of its target
// (pixels from the bottom-left corner, y up).
struct CameraView {
    Vec2 center;           // world
    float halfHeight = 5;  // world units (orthographic size)
    float rotation = 0;    // degrees, counter-clockwise
    ScreenRect pixels;     // the viewport in target pixels
    Vec2 targetSize;       // pixels

    float pixelsPerUnit() const { return pixels.height / (2 * halfHeight); }
    Vec2 WorldToPixel(Vec2 world) const {
        Vec2 d = (world - center).Rotated(-rotation) * pixelsPerUnit();
        return {pixels.x + pixels.width / 2 + d.x, pixels.y + pixels.height / 2 + d.y};
    }
    Vec2 PixelToWorld(Vec2 pixel) const {
        Vec2 d{pixel.x - pixels.x - pixels.width / 2, pixel.y - pixels.y - pixels.height / 2};
        return center + (d / pixelsPerUnit()).Rotated(rotation);
    }
    // SDL's device coordinates: from the top-left corner, y down.
    Vec2 WorldToDevice(Vec2 world) const {
        Vec2 p = WorldToPixel(world);
        return {p.x, targetSize.y - p.y};
    }
    // Half extents of the visible world area (a rotated view reaches further).
    Vec2 HalfExtents() const;
};

}  // namespace rumbler
