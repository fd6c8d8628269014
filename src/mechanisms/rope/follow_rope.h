#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;

// Trails the driver: each physics step the object moves a tenth of the way to him.
class FollowRope : public Component {
  public:
    Ref<GameObject> parent;  // the driver, captured at start

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace rumbler
