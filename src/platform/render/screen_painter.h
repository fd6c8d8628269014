#pragma once
#include <memory>
#include <string>

#include "platform/math/vec.h"

namespace rumbler {

class Texture;
struct Sprite;

// A rectangle in screen pixels, origin at the bottom-left corner, y up.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How a piece of text is laid out inside its rectangle. Rich-text tags (<color=#rrggbb>,
// <size=N>, <b>) are interpreted, never drawn.
struct TextStyle {
    float fontSize = 32;  // pixels at the current screen scale
    Color color = Color::Black();
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1;  // multiple of the font's line height
};

// Draws screen-space (UI) content over the world: the UI canvas paints itself through this.
// Calls take effect in call order (later calls draw on top).
class ScreenPainter {
  public:
    virtual ~ScreenPainter() = default;
    // A sprite stretched into `rect`, rotated about the rect's centre by `degrees` (counter-clockwise).
    virtual void DrawSprite(const Sprite& sprite, const ScreenRect& rect, Color tint, float degrees = 0) = 0;
    // A whole texture (raw image) into `rect` with a UV rectangle in 0..1.
    virtual void DrawTexture(const Texture& texture, const ScreenRect& rect, Color tint,
                             const ScreenRect& uv = {0, 0, 1, 1}) = 0;
    virtual void FillRect(const ScreenRect& rect, Color color) = 0;
    virtual void DrawText(const std::string& utf8, const ScreenRect& rect, const TextStyle& style) = 0;
    // Size in pixels the text would take inside `maxWidth` (0 = no wrapping).
    virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style, float maxWidth) = 0;
    // Clipping (scroll views, masks): nested clips intersect.
    virtual void PushClip(const ScreenRect& rect) = 0;
    virtual void PopClip() = 0;
    virtual Vec2 screenSize() const = 0;
};

}  // namespace rumbler
