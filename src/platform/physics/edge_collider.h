#pragma once
#include "platform/physics/collider.h"

namespace rumbler {

// A chain of line segments through `points` (ground), smooth at its joints so wheels roll over
// them without catching. It is solid on the left of the direction the points run: the top of
// ground drawn left to right, the outside of a counter-clockwise loop; from the other side
// bodies pass through. Points closer than half a centimetre to the previous one are dropped.
class EdgeCollider : public Collider {
  public:
    std::vector<Vec2> points{{-1, 0}, {1, 0}};  // world units before scale
    bool loop = false;                          // joins the last point back to the first

    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace rumbler
