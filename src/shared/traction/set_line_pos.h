#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class LineRenderer;

// Draws a straight two-point line from its own object to `target` while `connect` is set.
class SetLinePos : public Component {
  public:
    Ref<GameObject> target;  // the far end of the line
    bool connect = false;    // the line follows while true
    Ref<LineRenderer> line;  // on this object

    void Start() override;
    void LateUpdate() override;
};

}  // namespace rumbler
