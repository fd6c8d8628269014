#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

// Development aid: on "召唤燃料" a copy of the fuel template, on "召唤勾环" one of the shackle
// template, appears at the driver.
class EditorController : public Component {
  public:
    Ref<GameObject> shackle;  // "Shackle", hidden
    Ref<GameObject> matter;   // "Matter", hidden

    void Awake() override;
    void Start() override;

    // Copies `original` to the driver's position, detached and shown; nullptr without a driver.
    static GameObject* SpawnAtDriver(const GameObject& original);
};

}  // namespace rumbler
