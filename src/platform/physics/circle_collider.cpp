/*
 * Describes a circle by centre and radius alone, leaving the point list empty; scale is not
 * applied here, as both are unscaled values.
 */
#include "platform/physics/circle_collider.h"

namespace rumbler {

void CircleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    out.push_back(std::move(s));
}

void RegisterCircleCollider() {
    RegisterComponent<CircleCollider>(
        "CircleCollider",
        ColliderFields<CircleCollider>({Field<CircleCollider, float>("radius", &CircleCollider::radius)}));
}

}  // namespace rumbler
