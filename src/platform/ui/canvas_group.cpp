/*
 * Combines the enabled groups on an object and its ancestors by walking up the parents. Nothing is
 * cached, so changes to a group show in the next call.
 */
#include "platform/ui/canvas_group.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

// Two nested groups at 0.5 give 0.25; without any group the result is 1.
float CanvasGroup::ChainAlpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

// One blocking group decides for all below it; a nested interactable group cannot undo it.
bool CanvasGroup::ChainInteractable(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (auto* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void RegisterCanvasGroup() {
    RegisterComponent<CanvasGroup>(
        "CanvasGroup", {Field("alpha", &CanvasGroup::alpha), Field("interactable", &CanvasGroup::interactable),
                        Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)});
}

}  // namespace rumbler
