#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

// Keeps the object's apparent size while its parent is scaled: every frame its local scale is
// its first-frame scale divided by the parent's local scale, axis by axis.
class SetFixedScale : public Component {
  public:
    Vec3 parentScale;  // the parent's local scale this frame
    Vec3 startScale;   // own local scale on the first frame

    void Start() override;
    void Update() override;
};

}  // namespace rumbler
