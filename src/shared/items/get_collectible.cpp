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

// The vehicle's storage room: a collectible lying there at the win is brought home.
constexpr const char* kStorageRoom = "汽车停留室";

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
    bool broughtHome = parent && (parent->name == kStorageRoom || OnHook(gameObject()));
    if (broughtHome) GameManager::Main().getMatters().PlayerGetMatter(index, 1);
}

void RegisterGetCollectible() {
    RegisterComponent<GetCollectible>("GetCollectible", {Field("index", &GetCollectible::index)});
}

}  // namespace rumbler
