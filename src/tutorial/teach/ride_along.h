#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;

// Keeps its object at a fixed place on `target`, turning with it: the tutorial's marks and zones
// on the vehicle go where the vehicle goes while staying children of the script that lists them.
// The place is authored, not taken on the first frame, so a mark first shown after the vehicle
// has driven still lands on it.
class RideAlong : public Component {
  public:
    Ref<GameObject> target;  // scene field
    Vec2 local;              // scene field: the place in the target's own space

    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    void Follow();
};

}  // namespace rumbler
