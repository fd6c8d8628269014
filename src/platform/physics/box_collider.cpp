/*
 * Describes a box as one four-point polygon centred on its offset.
 */
#include "platform/physics/box_collider.h"

namespace rumbler {

void BoxCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    const Vec2 h = size * 0.5f;
    ColliderShape s;
    // Counter-clockwise from the bottom left: size {2, 1} without offset runs from (-1, -0.5) to
    // (1, 0.5).
    s.points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}};
    out.push_back(std::move(s));
}

void RegisterBoxCollider() {
    RegisterComponent<BoxCollider>("BoxCollider",
                                   ColliderFields<BoxCollider>({Field<BoxCollider, Vec2>("size", &BoxCollider::size)}));
}

}  // namespace rumbler
