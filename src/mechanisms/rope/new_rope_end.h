#pragma once
#include <vector>

#include "mechanisms/rope/my_column.h"
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class meshScript;

// A rope from a fixed start to this object that wraps around the round columns in its way
// (objects with a collider on layer 14, radius = local x scale / rate). Every frame one ray from
// the end towards the last contact finds a new column or follows the current one; a contact
// unwraps when the rope swings back past where it first touched, or when the rope no longer
// bends around it. The rope is drawn with `ms` as a strip from the end to the start.
class NewRopeEnd : public Component {
  public:
    static constexpr int kColumnLayer = 14;

    Ref<meshScript> ms;             // the strip drawer
    Ref<GameObject> ropeStart;      // the fixed start
    float lineWidth = 1;            // world units
    std::vector<myColumn> columns;  // from the start towards the end; [0] is the start
    Vec3 newTangentP{0, 1, 0};
    float rate = 1;  // a column's scale divided by this is its radius

    void Start() override;
    void LateUpdate() override;

    // The tangent point on the circle around ptCenter seen from ptOutside, on alignP's side.
    Vec2 CalcQieDian(Vec2 ptCenter, Vec2 ptOutside, float dbRadious, Vec2 alignP) const;
    // One frame of contact finding and unwrapping without drawing (the frame does both).
    void UpdateContacts();
    void Draw();

  private:
    float Radius(const myColumn& record) const;
    void NewContact(GameObject& column, Vec2 end, Vec2 hitPoint);
    void FollowContact(Vec2 end);
    void UnwrapIfStraight();
};

}  // namespace rumbler
