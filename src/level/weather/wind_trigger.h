#pragma once
#include "platform/objects/component.h"

namespace rumbler {

// A zone of wind: while the vehicle is inside, its sail gets wind and the camera shows it.
class WindTrigger : public Component {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    void SetWind(Collider& other, bool wind);
};

}  // namespace rumbler
