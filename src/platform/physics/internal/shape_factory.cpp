/*
 * Turns one outline piece into at most one fixture on a body. AddFixtures thins out points that
 * lie too close, checks what remains against Box2D's limits, then either attaches the shape and
 * appends the fixture to `out`, or warns and leaves `out` as it was. Shapes can live on the stack
 * because Box2D clones them on attaching.
 */
#include "platform/physics/internal/shape_factory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"

namespace rumbler {

namespace {

// Box2D welds points closer than its linear slop and asserts on chains with such points.
constexpr float kMinGap = b2_linearSlop * 1.05f;

std::vector<b2Vec2> WithoutClosePoints(const std::vector<Vec2>& points, bool loop) {
    std::vector<b2Vec2> out;
    // Compares with the last point kept, not the previous input, so small steps add up: of points
    // at 0, 0.6 and 1.2 gaps, the first and third stay.
    for (Vec2 p : points)
        if (out.empty() || b2Distance(out.back(), ToB2(p)) > kMinGap) out.push_back(ToB2(p));
    // A closed outline also joins its last point to its first, so points at the end that crowd the
    // first are dropped.
    if (loop)
        while (out.size() > 1 && b2Distance(out.back(), out.front()) <= kMinGap) out.pop_back();
    return out;
}

float Area(const std::vector<b2Vec2>& p) {
    float twice = 0;
    // Shoelace sum: the unit square adds 0 + 1 + 1 + 0 = 2, halved to 1. The absolute value below
    // accepts either winding.
    for (size_t i = 0; i < p.size(); ++i) twice += b2Cross(p[i], p[(i + 1) % p.size()]);
    return std::abs(twice) * 0.5f;
}

b2Fixture* Attach(b2Body& body, const b2Shape& shape, const b2FixtureDef& base) {
    b2FixtureDef def = base;
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void Skip(std::string_view where, const char* why) {
    // The key joins place and reason, so one collider can still warn about a different problem.
    Log::WarningOnce(std::string("physics-shape:") + std::string(where) + why,
                     std::string(where) + ": collider outline skipped, " + why);
}

}  // namespace

void AddFixtures(b2Body& body, const ColliderShape& piece, const b2FixtureDef& base, std::vector<b2Fixture*>& out,
                 std::string_view where) {
    switch (piece.kind) {
        case ColliderShape::Kind::Circle: {
            if (!(piece.radius > b2_linearSlop)) return Skip(where, "radius too small");
            b2CircleShape circle;
            circle.m_p = ToB2(piece.center);
            circle.m_radius = piece.radius;
            out.push_back(Attach(body, circle, base));
            return;
        }
        case ColliderShape::Kind::Polygon: {
            std::vector<b2Vec2> p = WithoutClosePoints(piece.points, true);
            // Counted after thinning: four points of which two coincide pass as a triangle.
            if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return Skip(where, "needs 3 to 8 points");
            if (Area(p) < 4 * b2_linearSlop * b2_linearSlop) return Skip(where, "no area");
            b2PolygonShape polygon;
            // Set builds the convex hull, so dents in the outline are filled.
            polygon.Set(p.data(), static_cast<int32>(p.size()));
            out.push_back(Attach(body, polygon, base));
            return;
        }
        case ColliderShape::Kind::Chain: {
            std::vector<b2Vec2> p = WithoutClosePoints(piece.points, piece.loop);
            // Box2D's chains are solid on the right of their direction; ours on the left.
            std::reverse(p.begin(), p.end());
            b2ChainShape chain;
            if (piece.loop) {
                if (p.size() < 3) return Skip(where, "a loop needs 3 points");
                // CreateLoop adds the closing segment itself, so the first point must not be
                // repeated at the end.
                chain.CreateLoop(p.data(), static_cast<int32>(p.size()));
            } else {
                if (p.size() < 2) return Skip(where, "needs 2 points");
                // Ghost ends continue the first and last segments straight on.
                const b2Vec2 prev = p[0] + (p[0] - p[1]);
                // A chain ending (1,0), (3,0) gets the ghost (5,0), in line with its last segment;
                // this needs the two points checked above.
                const b2Vec2 next = p.back() + (p.back() - p[p.size() - 2]);
                chain.CreateChain(p.data(), static_cast<int32>(p.size()), prev, next);
            }
            out.push_back(Attach(body, chain, base));
            return;
        }
    }
}

}  // namespace rumbler
