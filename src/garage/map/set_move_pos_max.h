#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class RectTransform;

// The map's scroll limit: when the finger is lifted, content scrolled too far to either side
// glides back to the limit. It also carries the head marker shown right after the opening story.
class SetMovePosMax : public Component {
  public:
    float changePos = 0;  // largest allowed distance of the anchored x from 0, canvas units
    Ref<RectTransform> mainRect;
    Vec2 pos;
    Ref<GameObject> headAnim;  // "Anim"

    // The limit for a root canvas `canvasWidth` units wide: 1800 at the 1920 reference, half a
    // unit less for every unit wider.
    static float Limit(float canvasWidth);

    void Start() override;
    void Update() override;

  private:
    bool limitKnown_ = false;
};

}  // namespace rumbler
