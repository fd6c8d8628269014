/*
 * Fills in the record of one rope contact and formats it as text.
 */
#include "mechanisms/rope/my_column.h"

#include <sstream>

#include "platform/objects/game_object.h"

namespace rumbler {
namespace {
std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace

// The leaving point starts out equal to the first touch and rad stays 0, so a new contact has no
// wrapped arc yet.
myColumn::myColumn(GameObject& object, Vec3 start)
    : column(&object), columnWorldPos(object.transform().position()), startWorldPos(start), preTangentWorldPos(start) {}

std::string myColumn::mytoString() const {
    std::ostringstream s;
    s << (column ? column->name : std::string("?")) << " " << columnWorldPos << " " << startWorldPos << "\n"
      << preTangentWorldPos << "\t" << rad;
    return s.str();
}

}  // namespace rumbler
