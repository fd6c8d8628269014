#pragma once

#include "platform/objects/component.h"
#include "platform/time/routines.h"

namespace rumbler {

// A trigger flag that stays raised for kHoldSeconds after the last contact.
class GetWheelTrigger : public Component {
  public:
    static constexpr double kHoldSeconds = 0.5;  // seconds of game time

    bool isInTrigger = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

  private:
    RoutineHandle closeTrigger_;

    void Touched();
    void CloseTrigger();
};

}  // namespace rumbler
