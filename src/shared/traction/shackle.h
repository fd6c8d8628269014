#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// An anchor in the level that a traction hook can hang on: the hook remembers the shackle whose
// trigger it entered last.
class Shackle : public Component {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace rumbler
