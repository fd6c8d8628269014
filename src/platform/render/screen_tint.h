#pragma once
#include "platform/render/renderer.h"

namespace rumbler {

// Covers the whole view of every camera that draws it with one colour (darkening the world in
// weather or behind a panel); its place in the draw order is its sortingOrder and z.
class ScreenTint : public Renderer {
  public:
    Color color{0, 0, 0, 0.5f};
    void Draw(DrawContext& context) override;
};

}  // namespace rumbler
