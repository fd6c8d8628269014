#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CarController;

// Base of the on-board devices the vehicle hands itself to: holds the vehicle and runs the
// device's one-time search for its parts on first use (from Init or from its own first call).
class CarDevice : public Component {
  public:
    Ref<CarController> carController;

    void Init(CarController* owner);
    void Init(CarController& owner) { Init(&owner); }

  protected:
    // Runs FindParts once.
    void SetUp();
    virtual void FindParts() = 0;
    bool isInit_ = false;
};

}  // namespace rumbler
