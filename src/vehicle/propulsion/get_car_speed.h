#pragma once
#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

// On the bumper sensor: measures how far the vehicle moved in each half-second window and
// reports every physics step of a contact to CarController::CarBeHit as a hit of that strength.
class GetCarSpeed : public Component {
  public:
    Vec3 lastPos;     // world position at the start of the current window
    float speed = 0;  // world units moved in the last completed window; 0 after a reported contact
    float time = 0;   // game time, seconds, at which the current window ends

    static constexpr float kWindow = 0.5f;  // seconds per window

    void Start() override;
    void Update() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace rumbler
