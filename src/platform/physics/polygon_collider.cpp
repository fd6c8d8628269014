#include "platform/physics/polygon_collider.h"

namespace rumbler {

namespace {
constexpr size_t kMaxPiecePoints = 8;  // the native polygon limit
}

void PolygonCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    if (points.size() < 3) return;
    // A fan around the first point: pieces share an edge, each at most eight points.
    for (size_t first = 1; first + 1 < points.size(); first += kMaxPiecePoints - 2) {
        ColliderShape s;
        s.points.push_back(offset + points[0]);
        for (size_t i = first; i < points.size() && s.points.size() < kMaxPiecePoints; ++i)
            s.points.push_back(offset + points[i]);
        out.push_back(std::move(s));
    }
}

void RegisterPolygonCollider() {
    RegisterComponent<PolygonCollider>(
        "PolygonCollider", ColliderFields<PolygonCollider>(
                               {Field<PolygonCollider, std::vector<Vec2>>("points", &PolygonCollider::points)}));
}

}  // namespace rumbler
