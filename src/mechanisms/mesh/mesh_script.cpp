/*
 * Collects a strip of vertex pairs from pen commands and hands it to a MeshRenderer. The drawing
 * calls append to shared buffers and advance a shared texture offset, and the mesh changes only
 * when stroke copies the buffers over. A new drawing starts with clear, then moveTo; without
 * clear, new pieces are added to the old strip.
 */
#include "mechanisms/mesh/mesh_script.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace rumbler {
namespace {

constexpr float kUPerUnit = 0.2f;  // texture u per world unit: one tile every 5 units
constexpr float kTileLength = 1 / kUPerUnit;
constexpr float kFullTurn = 6.2831855f;

// A zero vector comes back as zero instead of dividing by zero, so a line of no length gives a
// quad with all its corners in one point.
Vec3 Normalized3(Vec3 v) {
    float l = v.Length();
    return l > 0 ? v * (1 / l) : Vec3{};
}
}  // namespace

void meshScript::Start() {
    if (!filter) filter = Ref<MeshRenderer>(gameObject().GetComponent<MeshRenderer>());
}

void meshScript::clear() {
    meshVert.clear();
    meshTriangles.clear();
    meshUV.clear();
    startPos = {};
    pointNum = 0;
    offset = 0;
}

void meshScript::moveTo(Vec2 endPos) {
    startPos = {endPos.x, endPos.y, 0};
}

void meshScript::EmitPair(Vec3 right, Vec3 left) {
    meshVert.push_back(right);
    meshVert.push_back(left);
    meshUV.push_back({offset, 0});
    meshUV.push_back({offset, 1});
    pointNum += 2;
}

// Needs two pairs in the buffers. With pointNum at 4, p is 2 and the triangles are (3, 2, 0) and
// (3, 0, 1).
void meshScript::JoinLastPairs() {
    const int p = pointNum - 2;
    meshTriangles.insert(meshTriangles.end(), {p + 1, p, p - 2, p + 1, p - 2, p - 1});
}

void meshScript::lineTo(Vec3 endPos) {
    const Vec3 s = startPos;
    const float h = Width / 2;
    const float d = (endPos - s).Length();
    const Vec3 r = Normalized3({endPos.y - s.y, -(endPos.x - s.x), 0});
    const Vec3 l = Normalized3({-(endPos.y - s.y), endPos.x - s.x, 0});
    // From (0, 0) to (5, 0) with Width 2, r is (0, -1) and l is (0, 1): the corners are (0, -1),
    // (0, 1), (5, -1) and (5, 1).
    EmitPair(s + r * h, s + l * h);
    const float u = offset;
    offset = d / kTileLength + u;
    EmitPair(endPos + r * h, endPos + l * h);
    JoinLastPairs();
    // Drops whole tiles, which a repeating texture does not show. A line of 7 units from u = 0.2
    // ends at 1.6, and the next piece starts at 0.6.
    offset = std::fmod(d + u * kTileLength, kTileLength) / kTileLength;
    startPos = endPos;
}

// Going clockwise the centre lies on the right, so the inner edge comes first; going
// counter-clockwise the outer edge does.
void meshScript::ArcPair(Vec3 centre, float radius, float angle, bool clockwise) {
    const float h = Width / 2;
    // The right-hand side of the direction of travel first.
    const float first = clockwise ? radius - h : radius + h, second = clockwise ? radius + h : radius - h;
    const Vec3 dir{std::cos(angle), std::sin(angle), 0};
    EmitPair(centre + dir * first, centre + dir * second);
}

void meshScript::circle(Vec3 circlePoint, float radius, float startRad, float endRad, bool clockwise) {
    float length;
    if (clockwise)
        length = (endRad <= startRad ? startRad - endRad : startRad + kFullTurn - endRad) * radius;
    else if (endRad > startRad)
        length = (endRad - startRad) * radius;
    else {
        length = (endRad + kFullTurn - startRad) * radius;
        Log::Error("cirLength:" + std::to_string(length));
    }
    const float u0 = offset;
    ArcPair(circlePoint, radius, startRad, clockwise);
    // One pair per world unit of arc; a zero-length arc has no step and only its first pair.
    if (length > 0) {
        float step = std::abs(startRad - endRad) / length;
        if (clockwise) step = -step;
        float angle = startRad;
        // Stops short of the end and leaves the rest to the closing pair below. From 0 to 1 rad
        // counter-clockwise at radius 3.5 the length is 3.5: pairs come at 1, 2 and 3 units, then
        // one at endRad.
        for (int k = 1; length - 1 > float(k - 1); ++k) {
            angle += step;
            offset += kUPerUnit;
            ArcPair(circlePoint, radius, angle, clockwise);
            JoinLastPairs();
        }
    }
    // Taken from the whole length, not from the added steps, so u matches the arc's end even when
    // the length is not a whole number of units.
    const float endU = u0 + length / kTileLength;
    if (offset != endU) {
        offset = endU;
        ArcPair(circlePoint, radius, endRad, clockwise);
        JoinLastPairs();
    }
    offset = std::fmod(offset * kTileLength, kTileLength) / kTileLength;
}

void meshScript::stroke() {
    // Looked up here too, for a strip that is stroked before Start has set the renderer.
    if (!filter) filter = Ref<MeshRenderer>(gameObject().GetComponent<MeshRenderer>());
    MeshRenderer* target = filter.get();
    if (!target) return;
    Mesh& mesh = target->mesh;
    mesh.Clear();
    mesh.vertices.reserve(meshVert.size());
    for (const Vec3& v : meshVert) mesh.vertices.push_back(transform().InverseTransformPoint(v.xy()));
    mesh.triangles = meshTriangles;
    mesh.uv = meshUV;
}

void RegistermeshScript() {
    RegisterComponent<meshScript>("meshScript", {Field("Width", &meshScript::Width)});
}

}  // namespace rumbler
