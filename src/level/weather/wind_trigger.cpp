#include "level/weather/wind_trigger.h"

#include "level/weather/vehicle_collider.h"
#include "platform/objects/component_registry.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {

namespace {
const ComponentRegistration<WindTrigger> kRegistration{"WindTrigger"};
}  // namespace

void WindTrigger::OnTriggerEnter(Collider& other) {
    if (DriveController* drive = VehicleOf(other)) drive->ChangeWindGet(true);
}

void WindTrigger::OnTriggerExit(Collider& other) {
    if (DriveController* drive = VehicleOf(other)) drive->ChangeWindGet(false);
}

}  // namespace rumbler
