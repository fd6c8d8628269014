#pragma once
#include "platform/physics/collider.h"

namespace rumbler {

// A box with round ends along its longer side: width × height, the ends' radius half the
// shorter side.
class CapsuleCollider : public Collider {
  public:
    Vec2 size{0.5f, 1};  // world units before scale

    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace rumbler
