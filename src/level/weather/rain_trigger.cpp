#include "level/weather/rain_trigger.h"

#include "core/events/event_system_manager.h"
#include "level/weather/vehicle_collider.h"
#include "platform/objects/component_registry.h"

namespace rumbler {

void RainTrigger::OnTriggerEnter(Collider& other) {
    if (VehicleOf(other)) EventSystemManager::Main().Send("RainStart");
}

void RainTrigger::OnTriggerExit(Collider& other) {
    if (VehicleOf(other)) EventSystemManager::Main().Send("RainEnd");
}

void RegisterRainTrigger() {
    RegisterComponent<RainTrigger>("RainTrigger");
}

}  // namespace rumbler
