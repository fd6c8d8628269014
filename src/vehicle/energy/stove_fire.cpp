/*
 * Polls the main vehicle's fuel every frame and switches all sprites on this object to match;
 * without a vehicle they are off.
 */
#include "vehicle/energy/stove_fire.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "vehicle/car/car_controller.h"

namespace rumbler {
void StoveFire::Update() {
    const CarController* car = CarController::Main;
    const bool burning = car && car->fuelNumber > 0;
    for (SpriteRenderer* picture : gameObject().GetComponents<SpriteRenderer>())
        if (picture->enabled() != burning) picture->SetEnabled(burning);
}

void RegisterStoveFire() {
    RegisterComponent<StoveFire>("StoveFire");
}

}  // namespace rumbler
