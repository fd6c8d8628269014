#pragma once
#include <string>

#include "platform/math/vec.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;

// One contact of the wrapping rope with a column (the first record of a rope is its start).
struct myColumn {
    Ref<GameObject> column;
    Vec3 columnWorldPos;      // the column's centre when the contact was made
    Vec3 startWorldPos;       // where the rope first touched the column
    Vec3 preTangentWorldPos;  // where the rope now leaves the column towards its end
    float rad = 0;            // signed wrap angle, radians, counter-clockwise from the leaving point

    myColumn(GameObject& object, Vec3 start);
    std::string mytoString() const;
};

}  // namespace rumbler
