#pragma once
#include "platform/physics/collider.h"

namespace rumbler {

// Scaled by the larger of the object's x and y scale.
class CircleCollider : public Collider {
  public:
    float radius = 0.5f;  // world units before scale

    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace rumbler
