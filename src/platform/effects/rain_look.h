#pragma once
#include <string>

#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

// Gives every rain of the world its look ("rain" or "snow") and its colour (one of alpha 0 keeps
// the rain's own), once this object is active. A level's art set places one, so that a map's rain zones fall in its own
// way while the weather's rules stay those of rain.
class RainLook : public Component {
  public:
    std::string look = "rain";
    Color color{0, 0, 0, 0};

    void OnEnable() override;
};

}  // namespace rumbler
