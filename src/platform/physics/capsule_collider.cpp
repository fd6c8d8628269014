/*
 * Builds a capsule from overlapping pieces: a circle at each end of the longer side and a
 * rectangle between their centres.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

namespace rumbler {

void CapsuleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    const bool vertical = size.y >= size.x;
    const float radius = std::min(size.x, size.y) * 0.5f;
    // Size {0.5, 1} gives radius 0.25 and reach 0.25, so the circles sit at y -0.25 and 0.25.
    const float reach = std::max(size.x, size.y) * 0.5f - radius;  // centre to each end's centre
    const Vec2 along = vertical ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 across = vertical ? Vec2{1, 0} : Vec2{0, 1};
    for (float side : {-1.f, 1.f}) {
        ColliderShape end;
        end.kind = ColliderShape::Kind::Circle;
        end.center = offset + along * (reach * side);
        end.radius = radius;
        out.push_back(std::move(end));
        // With equal sides both circles would coincide and the rectangle would have no area.
        if (reach <= 0) return;  // a circle
    }
    ColliderShape middle;
    const Vec2 a = along * reach, c = across * radius;
    middle.points = {offset - a - c, offset + a - c, offset + a + c, offset - a + c};
    out.push_back(std::move(middle));
}

void RegisterCapsuleCollider() {
    RegisterComponent<CapsuleCollider>(
        "CapsuleCollider",
        ColliderFields<CapsuleCollider>({Field<CapsuleCollider, Vec2>("size", &CapsuleCollider::size)}));
}

}  // namespace rumbler
