/*
 * Turns the vehicle's entry and exit into rain events on the bus. VehicleOf filters out other
 * colliders, and the zone keeps no state, leaving the rain itself to the listeners.
 */
#include "level/weather/rain_trigger.h"

#include "core/events/event_system_manager.h"
#include "level/level_events.h"
#include "level/weather/vehicle_collider.h"
#include "platform/objects/component_registry.h"

namespace rumbler {

void RainTrigger::OnTriggerEnter(Collider& other) {
    if (VehicleOf(other)) EventSystemManager::Main().Send(level_events::kRainStart);
}

void RainTrigger::OnTriggerExit(Collider& other) {
    if (VehicleOf(other)) EventSystemManager::Main().Send(level_events::kRainEnd);
}

void RegisterRainTrigger() {
    RegisterComponent<RainTrigger>("RainTrigger");
}

}  // namespace rumbler
