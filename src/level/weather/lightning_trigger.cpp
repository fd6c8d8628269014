#include "level/weather/lightning_trigger.h"

#include "core/events/event_system_manager.h"
#include "level/level_events.h"
#include "level/weather/vehicle_collider.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {

// Seconds in the zone between two draws, at least.
constexpr float kDrawInterval = 1;

}  // namespace

void LightningTrigger::Start() {
    differ = mastLightTime - maybeLightTime;
    // Under a shelter the count starts over; the last draw's time is kept.
    EventSystemManager::Main().AddEvent(&gameObject(), level_events::kStopLightning, [this] { mainTime = 0; });
}

void LightningTrigger::Update() {
    if (!isInLight) return;
    mainTime += static_cast<float>(Engine::Current().time.deltaTime);
    if (mainTime > lastRandomTime + kDrawInterval) Draw();
}

// A draw from [mainTime, mainTime + differ] passes mastLightTime only once mainTime is past
// maybeLightTime, and always once mainTime is past mastLightTime.
void LightningTrigger::Draw() {
    random = Engine::Current().random.Float(mainTime, mainTime + differ);
    lastRandomTime = mainTime;
    if (random <= mastLightTime) return;
    EventSystemManager::Main().Send(vehicle_events::kLightning);
    ResetCount();
}

void LightningTrigger::ResetCount() {
    mainTime = 0;
    lastRandomTime = 0;
}

void LightningTrigger::OnTriggerEnter(Collider& other) {
    if (VehicleOf(other)) isInLight = true;
}

void LightningTrigger::OnTriggerExit(Collider& other) {
    if (!VehicleOf(other)) return;
    isInLight = false;
    ResetCount();
}

void RegisterLightningTrigger() {
    RegisterComponent<LightningTrigger>("LightningTrigger", {Field("maybeLightTime", &LightningTrigger::maybeLightTime),
                                                             Field("mastLightTime", &LightningTrigger::mastLightTime)});
}

}  // namespace rumbler
