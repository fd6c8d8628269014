#pragma once
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/screen_painter.h"

namespace rumbler {

// A text label in the world, centred (by `align`) on its transform; rendered at the pixel size
// it is shown at, so it stays sharp when the camera zooms.
class WorldText : public Renderer {
  public:
    std::string text;       // rich text allowed
    float fontSize = 0.5f;  // world units (line height of the font's em)
    Color color = Color::Black();
    TextAlign align = TextAlign::MiddleCenter;
    float maxWidth = 0;  // world units; 0 = no wrapping
    bool bold = false;

    void Draw(DrawContext& context) override;
};

}  // namespace rumbler
