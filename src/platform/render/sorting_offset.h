#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Added to the sorting order of every renderer on its object and below it, so a whole figure
// (with whatever it holds) can move in front of or behind other things at once.
class SortingOffset : public Component {
  public:
    int offset = 0;
};

}  // namespace rumbler
