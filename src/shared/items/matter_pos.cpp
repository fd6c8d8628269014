#include "shared/items/matter_pos.h"

#include <string>

#include "core/state/game_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/scene/templates.h"
#include "shared/items/take_matter.h"

namespace rumbler {
namespace {

// Collectible templates, one per collectible number that can hang on a hook.
const std::string kCollectibleTemplates = "Prefab/SpecialFuel/";

}  // namespace

void MatterPos::Awake() {
    // The collectible the player hung here in the garage rides along into the level.
    const auto& hung = GameManager::Main().setMatter;
    auto entry = hung.find(transform().GetSiblingIndex());
    if (entry == hung.end() || entry->second < 0) return;
    Templates::Instantiate(kCollectibleTemplates + std::to_string(entry->second), &gameObject());
}

void MatterPos::OnTriggerEnter(Collider& other) {
    if (TakeMatter* item = ItemOf(other)) item->SetMatterPos(this);
}

void MatterPos::OnTriggerExit(Collider& other) {
    if (TakeMatter* item = ItemOf(other)) item->RemoveMatterPos(this);
}

void RegisterMatterPos() {
    RegisterComponent<MatterPos>("MatterPos", {Field("isSetMatter", &MatterPos::isSetMatter)});
}

}  // namespace rumbler
