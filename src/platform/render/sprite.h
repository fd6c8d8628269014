#pragma once
#include <memory>
#include <string>

#include "platform/math/vec.h"
#include "platform/render/screen_painter.h"
#include "platform/render/texture.h"

namespace rumbler {

// A rectangle of a texture shown in the world or on the canvas. Its size in world units is
// rect / pixelsPerUnit; art rasterised larger than its authored size carries a proportionally
// larger pixelsPerUnit, so its world size does not change with the raster size.
struct Sprite {
    std::shared_ptr<Texture> texture;
    ScreenRect rect;         // texture pixels, origin bottom-left
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of rect, (0, 0) = bottom-left
    float pixelsPerUnit = 100;
    std::string art;  // art name it came from ("engine/sun"); empty for made sprites

    // Whole texture, centred pivot.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    bool valid() const { return texture != nullptr; }
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

inline Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Sprite s;
    if (texture) s.rect = {0, 0, float(texture->width()), float(texture->height())};
    s.texture = std::move(texture);
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace rumbler
