#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class MeshRenderer;

// Turns a small pen path (move, straight line, arc) into a textured strip of constant width on
// its object's MeshRenderer. Texture u runs on by 0.2 per world unit, continuously from one piece
// to the next, so a texture repeating along u tiles every 5 units. Positions are world units.
//
// Vertices come in pairs: v = 0 on the right of the drawing direction, v = 1 on its left; pairs
// (p-2, p-1) and (p, p+1) are joined by the triangles (p+1, p, p-2) and (p+1, p-2, p-1).
class meshScript : public Component {
  public:
    Ref<MeshRenderer> filter;  // on this object: receives the strip
    Vec3 startPos;             // the pen
    std::vector<Vec3> meshVert;
    std::vector<int> meshTriangles;  // three vertex indices each
    std::vector<Vec2> meshUV;        // one per vertex
    float offset = 0;                // u at the pen
    float Width = 1;                 // world units
    int pointNum = 0;                // vertices emitted so far

    void Start() override;

    void clear();
    void moveTo(Vec2 endPos);
    // One straight quad from the pen to endPos; the pen moves there.
    void lineTo(Vec3 endPos);
    // An arc strip around circlePoint from startRad to endRad (radians, counter-clockwise from +x).
    // The pen stays where it is.
    void circle(Vec3 circlePoint, float radius, float startRad, float endRad, bool clockwise);
    // Hands the strip to the mesh, in the object's own space, so it shows where it was drawn.
    void stroke();

  private:
    void EmitPair(Vec3 right, Vec3 left);
    void JoinLastPairs();
    void ArcPair(Vec3 centre, float radius, float angle, bool clockwise);
};

}  // namespace rumbler
