/*
 * Samples the position every half second and keeps the distance moved as the strength of the next
 * hit. Moving 5 units in a window gives strength 5, that is 10 units per second. A contact reports
 * that value to the car and clears it.
 */
#include "vehicle/propulsion/get_car_speed.h"

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collision.h"
#include "vehicle/car/car_controller.h"

namespace rumbler {

namespace {
float Now() {
    return static_cast<float>(Engine::Current().time.time);
}
}  // namespace

void GetCarSpeed::Start() {
    lastPos = transform().position();
    time = Now() + kWindow;
}

void GetCarSpeed::Update() {
    if (Now() < time) return;
    const Vec3 here = transform().position();
    speed = (here - lastPos).Length();
    time = Now() + kWindow;
    lastPos = here;
}

// Enter and stay never both arrive in one step, so each contact step reports exactly once.
void GetCarSpeed::OnCollisionEnter(const Collision& collision) {
    OnCollisionStay(collision);
}

void GetCarSpeed::OnCollisionStay(const Collision& collision) {
    const float strength = collision.gameObject().tag == "NotHitCar" ? 0.f : speed;
    if (CarController* car = CarController::Main) car->CarBeHit(strength);
    // Later steps of the same contact report 0 until Update completes another window.
    speed = 0;
}

void RegisterGetCarSpeed() {
    RegisterComponent<GetCarSpeed>("GetCarSpeed");
}

}  // namespace rumbler
