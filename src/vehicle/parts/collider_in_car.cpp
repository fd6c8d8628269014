/*
 * Gathers the object's colliders once and switches them on two driver events, with the flag given
 * to the constructor deciding which event turns them on. Start itself switches nothing, so the
 * colliders keep their state until the first event.
 */
#include "vehicle/parts/collider_in_car.h"

#include "core/events/event_system_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/shared_events.h"
#include "vehicle/parts/close_collider_in_car.h"
#include "vehicle/parts/open_collider_in_car.h"

namespace rumbler {

void ColliderInCar::Start() {
    colliders = GatherColliders(gameObject());
    auto& bus = EventSystemManager::Main();
    bus.AddEvent(&gameObject(), shared_events::kPlayerInTheCar,
                 [this] { SetCollidersEnabled(colliders, onWhileInside_); });
    // With onWhileInside_ false, entering disables and leaving enables.
    bus.AddEvent(&gameObject(), shared_events::kPlayerOutTheCar,
                 [this] { SetCollidersEnabled(colliders, !onWhileInside_); });
}

void RegisterCloseColliderInCar() {
    RegisterComponent<CloseColliderInCar>("CloseColliderInCar");
}

void RegisterOpenColliderInCar() {
    RegisterComponent<OpenColliderInCar>("OpenColliderInCar");
}

}  // namespace rumbler
