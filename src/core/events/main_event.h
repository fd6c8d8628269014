#pragma once
#include <functional>
#include <memory>

#include "platform/objects/game_object.h"

namespace rumbler {

// One registration on the event bus: the scene object it is registered for, whose life
// bounds the registration, and what runs on each send.
struct MainEvent {
    std::weak_ptr<GameObject> host;
    std::function<void()> action;

    // A host that was destroyed, or never set, no longer exists.
    bool HostExists() const { return !host.expired(); }
    bool HostIs(const GameObject* target) const {
        auto h = host.lock();
        return h && h.get() == target;
    }
};

}  // namespace rumbler
