// The vehicle falling out of the world: lost like a fallen driver (the revive offer), and on a
// revive put back where it last stood.
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {

namespace {
// World height below which the vehicle has left the world: well under any ground.
constexpr float kFallenHeight = -10;
// Seconds between remembered spots; a revive returns to the older of the last two, taken before
// the fall began.
constexpr double kSpotSeconds = 1;
}  // namespace

void CarController::WatchFall() {
    const DriveController* drive = driveController.get();
    if (!drive || isFallen) return;
    const Vec3 p = drive->transform().position();
    if (p.y >= 0) {
        spotAge_ += Time::kFixedDeltaTime;
        if (!hasSafeSpot_) safeSpot_ = lastSpot_ = p, hasSafeSpot_ = true;
        if (spotAge_ >= kSpotSeconds) {
            safeSpot_ = lastSpot_;
            lastSpot_ = p;
            spotAge_ = 0;
        }
        return;
    }
    if (p.y >= kFallenHeight) return;
    isFallen = true;
    GameOver();
}

void CarController::ReturnFromFall() {
    DriveController* drive = driveController.get();
    if (!isFallen || !drive) return;
    isFallen = false;
    GameObject& body = drive->gameObject();
    body.transform().SetPosition(hasSafeSpot_ ? safeSpot_ : Vec3{});
    body.transform().SetRotation(0);
    for (Rigidbody* rb : body.GetComponentsInChildren<Rigidbody>()) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    lastSpot_ = safeSpot_;
    spotAge_ = 0;
}

}  // namespace rumbler
