/*
 * Moves an item lying in the zone to the driver's position, again on each physics step of overlap,
 * until the driver holds something or the item is out of the zone.
 */
#include "level/items/get_matter_return.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/items/take_matter.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler {

void GetMatterReturn::OnTriggerStay(Collider& other) {
    PlayerController* player = PlayerController::Main;
    TakeMatter* item = ItemOf(other);
    if (!player || !item || player->isTakeMatter) return;
    item->transform().SetPosition(player->transform().position());
}

void RegisterGetMatterReturn() {
    RegisterComponent<GetMatterReturn>("GetMatterReturn");
}

}  // namespace rumbler
