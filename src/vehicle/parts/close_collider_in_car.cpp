/*
 * Switches its object's colliders off on "PlayerInTheCar" and on again on "PlayerOutTheCar". Start
 * gathers the list once, so a collider added to the object later is not switched.
 */
#include "vehicle/parts/close_collider_in_car.h"

#include "platform/objects/component_registry.h"

#include "core/events/event_system_manager.h"
#include "platform/objects/game_object.h"

namespace rumbler {

void CloseColliderInCar::Start() {
    colliders = GatherColliders(gameObject());
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), "PlayerInTheCar", [this] { SetCollidersEnabled(colliders, false); });
    bus.AddEvent(&gameObject(), "PlayerOutTheCar", [this] { SetCollidersEnabled(colliders, true); });
}

void RegisterCloseColliderInCar() {
    RegisterComponent<CloseColliderInCar>("CloseColliderInCar");
}

}  // namespace rumbler
