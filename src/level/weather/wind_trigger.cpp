#include "level/weather/wind_trigger.h"

#include "level/camera/camera_controller.h"
#include "level/weather/vehicle_collider.h"
#include "platform/objects/component_registry.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {

void WindTrigger::OnTriggerEnter(Collider& other) {
    SetWind(other, true);
}

void WindTrigger::OnTriggerExit(Collider& other) {
    SetWind(other, false);
}

void WindTrigger::SetWind(Collider& other, bool wind) {
    DriveController* drive = VehicleOf(other);
    if (!drive) return;
    drive->ChangeWindGet(wind);
    // The camera widens its view in the wind while the vehicle is in it.
    if (auto* camera = CameraController::Main) camera->SetWind(wind);
}

void RegisterWindTrigger() {
    RegisterComponent<WindTrigger>("WindTrigger");
}

}  // namespace rumbler
