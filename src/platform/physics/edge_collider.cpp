/*
 * Turns the point list into one chain piece, keeping the order because it decides which side is
 * solid.
 */
#include "platform/physics/edge_collider.h"

namespace rumbler {

void EdgeCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Chain;
    s.loop = loop;
    s.points.reserve(points.size());
    // With offset {0, 1} the default points become (-1, 1) and (1, 1).
    for (Vec2 p : points) s.points.push_back(offset + p);
    out.push_back(std::move(s));
}

void RegisterEdgeCollider() {
    RegisterComponent<EdgeCollider>(
        "EdgeCollider",
        ColliderFields<EdgeCollider>({Field<EdgeCollider, std::vector<Vec2>>("points", &EdgeCollider::points),
                                      Field<EdgeCollider, bool>("loop", &EdgeCollider::loop)}));
}

}  // namespace rumbler
