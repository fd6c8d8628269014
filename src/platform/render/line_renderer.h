#pragma once
#include <vector>

#include "platform/render/renderer.h"

namespace rumbler {

// A polyline of constant width through `points` (local to the transform, or world positions
// with useWorldSpace).
class LineRenderer : public Renderer {
  public:
    std::vector<Vec2> points;
    bool useWorldSpace = false;
    float width = 0.1f;  // world units
    Color color = Color::White();

    void Draw(DrawContext& context) override;
    bool WorldBounds(Vec2& min, Vec2& max) const override;

  private:
    std::vector<Vec2> WorldPoints() const;
};

}  // namespace rumbler
