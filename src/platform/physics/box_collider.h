#pragma once
#include "platform/physics/collider.h"

namespace rumbler {

class BoxCollider : public Collider {
  public:
    Vec2 size{1, 1};  // world units before scale

    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace rumbler
