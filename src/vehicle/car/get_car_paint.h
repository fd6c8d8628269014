#pragma once
#include <string>

#include "platform/objects/component.h"

namespace rumbler {

// The child's painting on one shell of the vehicle: on its first frame its sprite becomes the
// painting saved in the garage under `getName` (pivot at the bottom-left corner). Without a
// saved painting, or with a damaged one, it keeps its scene sprite (none: the shell shows
// unpainted). It fades in and out with the shell it lies on.
class GetCarPaint : public Component {
  public:
    std::string getName;        // scene field: the garage's file name of this shell's painting
    int width = 0, height = 0;  // scene fields: the painting's size in pixels (0: any)

    void Start() override;
    void LateUpdate() override;
};

}  // namespace rumbler
