#pragma once
#include <string>

#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace rumbler {

class Transform;

enum class MaskInteraction { None = 0, VisibleInsideMask = 1 };

// Where a sprite lies in the world: its rect at 100 pixels a unit (the sprite's own
// pixelsPerUnit) around its pivot, scaled, rotated and placed by `transform`.
WorldQuad SpriteWorldQuad(const Sprite& sprite, const Transform& transform);

// Draws a sprite at its transform, tinted by `color`.
class SpriteRenderer : public Renderer {
  public:
    std::string sprite;  // art name ("engine/sun"); empty with a sprite set from code
    Color color = Color::White();
    bool flipX = false, flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // A sprite made at run time (painted textures); replaces the art name.
    void SetSprite(Sprite made);
    // The sprite drawn (loaded from the art name on first use).
    const Sprite& currentSprite();

    void Draw(DrawContext& context) override;
    bool WorldBounds(Vec2& min, Vec2& max) const override;
    void WantArt(float pixelsPerUnit, std::vector<ArtLibrary::Request>& out) const override;

  private:
    // The raster scale first loaded when drawn at `pixelsPerUnit`: the size it is shown at, or the
    // authored size when that is about as large, as later sharpening would pick.
    float FirstPixelScale(float pixelsPerUnit) const;
    bool needsLoad() const { return !madeInCode_ && loadedName_ != sprite; }
    Sprite loaded_;
    std::string loadedName_;
    bool madeInCode_ = false;
};

}  // namespace rumbler
