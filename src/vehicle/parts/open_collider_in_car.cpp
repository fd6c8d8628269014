/*
 * Gathers the object's colliders once, then switches them on at "PlayerInTheCar" and off at
 * "PlayerOutTheCar", looking the list up again at each event.
 */
#include "vehicle/parts/open_collider_in_car.h"

#include "platform/objects/component_registry.h"

#include "core/events/event_system_manager.h"
#include "platform/objects/game_object.h"

namespace rumbler {

void OpenColliderInCar::Start() {
    colliders = GatherColliders(gameObject());
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), "PlayerInTheCar", [this] { SetCollidersEnabled(colliders, true); });
    bus.AddEvent(&gameObject(), "PlayerOutTheCar", [this] { SetCollidersEnabled(colliders, false); });
}

void RegisterOpenColliderInCar() {
    RegisterComponent<OpenColliderInCar>("OpenColliderInCar");
}

}  // namespace rumbler
