#pragma once
#include "platform/physics/collider.h"

namespace rumbler {

// A convex outline of any number of points (split into pieces of at most eight). A concave
// outline must be star-shaped around its first point.
class PolygonCollider : public Collider {
  public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace rumbler
