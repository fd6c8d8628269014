#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// Watches the vehicle while a mechanism carries it (its root has a parent): the worst distance
// of a wheel from where its joint holds it on the body, and the body's fastest turn. A test
// track aid: the figures go to the --state dump under "carry".
class CarryProbe : public Component {
  public:
    float worstWheelGap = 0;      // world units, beyond the gap at the start of the carry
    float worstAngularSpeed = 0;  // degrees per second
    int carriedSteps = 0;         // physics steps carried

    void FixedUpdate() override;

  private:
    float restGap_ = 0;
    bool carrying_ = false;
};

}  // namespace rumbler
