/*
 * Loads and draws the sprite of a SpriteRenderer and places sprite rectangles in the world.
 * WantArt requests art at the scale Draw would first load it with, as both take it from
 * FirstPixelScale. Draw loads the art if its name has changed, sharpens it to its size on screen
 * and hands one textured quad to the context. The result stays in loaded_, which WorldBounds reads
 * without loading anything.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/objects/game_object.h"
#include "platform/render/art_library.h"

namespace rumbler {

WorldQuad SpriteWorldQuad(const Sprite& s, const Transform& t) {
    Vec2 size = s.worldSize();
    Vec2 lo{-s.pivot.x * size.x, -s.pivot.y * size.y};
    Vec2 hi = lo + size;
    // Corners run bottom-left, bottom-right, top-right, top-left in the sprite's own axes, and the
    // texture coordinates in Draw follow the same order.
    return {t.TransformPoint(lo), t.TransformPoint({hi.x, lo.y}), t.TransformPoint(hi), t.TransformPoint({lo.x, hi.y})};
}

void SpriteRenderer::SetSprite(Sprite made) {
    loaded_ = std::move(made);
    // Keeps needsLoad() false from here on, so no art is loaded by name over the made sprite.
    madeInCode_ = true;
    sprite.clear();
}

const Sprite& SpriteRenderer::currentSprite() {
    if (needsLoad()) {
        loadedName_ = sprite;
        loaded_ = sprite.empty() ? Sprite{} : ArtLibrary::Get().Load(sprite);
    }
    return loaded_;
}

float SpriteRenderer::FirstPixelScale(float pixelsPerUnit) const {
    // Art is authored at 100 pixels a world unit, so its on-screen share of the authored size
    // does not depend on the picture.
    const Vec3 scale = transform().lossyScale();
    const float shown = std::max(std::abs(scale.x), std::abs(scale.y)) * pixelsPerUnit / 100;
    // At 150 pixels a unit and scale 2, shown is 3 and is used; at 50 pixels and scale 1 it is
    // 0.5, and the authored size is loaded.
    return shown > 1.01f ? shown : 1;
}

void SpriteRenderer::WantArt(float pixelsPerUnit, std::vector<ArtLibrary::Request>& out) const {
    // Unseen (fully transparent) sprites are loaded small, like sprites not yet drawn.
    if (needsLoad() && !sprite.empty() && color.a > 0) out.push_back({sprite, FirstPixelScale(pixelsPerUnit)});
}

void SpriteRenderer::Draw(DrawContext& context) {
    const float ppu = context.view.pixelsPerUnit();
    // Setting loadedName_ here makes currentSprite() below skip its own load, which passes no
    // scale. Fully transparent sprites do go that way.
    if (needsLoad() && color.a > 0) {
        // Loaded at the size shown straight away: no raster at the authored size first.
        loadedName_ = sprite;
        loaded_ = sprite.empty() ? Sprite{} : ArtLibrary::Get().Load(sprite, FirstPixelScale(ppu));
    }
    const Sprite& s = currentSprite();
    if (!s.valid() || color.a <= 0) return;
    Vec3 scale = transform().lossyScale();
    Vec2 onScreen{s.worldSize().x * std::abs(scale.x) * ppu, s.worldSize().y * std::abs(scale.y) * ppu};
    // Must come before the texture coordinates are worked out, since the sharpened sprite may have
    // another texture and rect.
    if (!s.art.empty()) loaded_ = ArtLibrary::Get().Sharpen(s, onScreen);
    const Sprite& drawn = loaded_;
    float tw = float(drawn.texture->width()), th = float(drawn.texture->height());
    float u0 = drawn.rect.x / tw, u1 = (drawn.rect.x + drawn.rect.width) / tw;
    // In a texture 64 high, a rect with y 16 and height 32 gives v0 = 0.75 and v1 = 0.25.
    float v0 = 1 - drawn.rect.y / th, v1 = 1 - (drawn.rect.y + drawn.rect.height) / th;  // v runs down
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    context.Quad(drawn.texture.get(), SpriteWorldQuad(drawn, transform()), {Vec2{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}},
                 color, maskInteraction == MaskInteraction::VisibleInsideMask);
}

bool SpriteRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    // Before the first load the size is unknown, so the sprite counts as always drawn, and drawing
    // it loads it.
    if (!loaded_.valid()) return false;
    WorldQuad q = SpriteWorldQuad(loaded_, transform());
    min = max = q[0];
    for (Vec2 p : q) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

void RegisterSpriteRenderer() {
    RegisterComponent<SpriteRenderer>(
        "SpriteRenderer", RendererFields<SpriteRenderer>(
                              {Field("sprite", &SpriteRenderer::sprite), Field("color", &SpriteRenderer::color),
                               Field("flipX", &SpriteRenderer::flipX), Field("flipY", &SpriteRenderer::flipY),
                               Field("maskInteraction", &SpriteRenderer::maskInteraction)}));
}

}  // namespace rumbler
