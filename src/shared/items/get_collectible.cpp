#include "shared/items/get_collectible.h"

#include "core/events/core_events.h"
#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "shared/items/matter_pos.h"

namespace rumbler {
namespace {

// The vehicle's rooms that carry a collectible home: the storage room, where the driver puts it
// down on board, and the collection box, which the collection device fills.
constexpr const char* kStorageRoom = "汽车停留室";
constexpr const char* kCollectionBox = "物品存放室";

bool InTheVehicle(const GameObject& room) {
    return room.name == kStorageRoom || room.name == kCollectionBox;
}

bool OnHook(const GameObject& object) {
    const GameObject* parent = object.parent();
    return parent && parent->GetComponent<MatterPos>();
}

}  // namespace

void GetCollectible::Start() {
    if (!OnHook(gameObject()) && Engine::Current().random.Int(0, kPresenceOdds - 1) != 0) gameObject().SetActive(false);
    // Registered also when deactivated: it then counts nothing, having never left its spot.
    EventSystemManager::Main().AddEvent(&gameObject(), core_events::kGetCollectible, [this] { Count(); });
}

void GetCollectible::Count() {
    const GameObject* parent = gameObject().parent();
    bool broughtHome = parent && (InTheVehicle(*parent) || OnHook(gameObject()));
    if (broughtHome) GameManager::Main().getMatters().PlayerGetMatter(index, 1);
}

void RegisterGetCollectible() {
    RegisterComponent<GetCollectible>("GetCollectible", {Field("index", &GetCollectible::index)});
}

}  // namespace rumbler
