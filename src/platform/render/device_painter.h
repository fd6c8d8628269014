#pragma once
#include <vector>

#include "platform/render/screen_painter.h"

namespace rumbler {

class RenderDevice;

// The ScreenPainter of a render device: draws into the device's frame target in screen pixels
// (origin bottom-left). Art sprites are re-rasterised when drawn larger than their raster.
class DevicePainter final : public ScreenPainter {
  public:
    explicit DevicePainter(RenderDevice& device) : device_(device) {}

    void DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint, float degrees = 0) override;
    void DrawTexture(const Texture& texture, const ScreenRect& rect, Color tint,
                     const ScreenRect& uv = {0, 0, 1, 1}) override;
    void FillRect(const ScreenRect& rect, Color color) override;
    void DrawText(const std::string& utf8, const ScreenRect& rect, const TextStyle& style) override;
    Vec2 MeasureText(const std::string& utf8, const TextStyle& style, float maxWidth) override;
    void PushClip(const ScreenRect& rect) override;
    void PopClip() override;
    Vec2 screenSize() const override;

    // Starts a frame: no clip.
    void Begin();

  private:
    RenderDevice& device_;
    std::vector<ScreenRect> clips_;
    void ApplyClip();
    // `uv` rectangle: 0..1 with v down.
    void Quad(Texture* texture, const ScreenRect& rect, const ScreenRect& uv, Color tint, float degrees);
    // The same as a rectangle copy; false when no exact-size copy can be made.
    bool Copy(Texture& texture, const ScreenRect& rect, const ScreenRect& uv, Color tint);
};

}  // namespace rumbler
