#pragma once
#include <memory>
#include <vector>

#include "platform/objects/game_object.h"

namespace rumbler {

// The nearest object from `start` upwards with an active, enabled component implementing H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

// Calls `fn` on every active, enabled component of `target` implementing H. Handlers may add,
// remove or destroy components meanwhile: the list is copied first.
template <class H, class Fn>
void SendToHandlers(GameObject* target, Fn&& fn) {
    if (!target) return;
    std::vector<std::shared_ptr<Component>> snapshot = target->components();
    for (auto& c : snapshot)
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) fn(*h);
}

}  // namespace rumbler
