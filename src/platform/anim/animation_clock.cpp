/*
 * Keeps a list of players with weak links to their components, advances the active ones each frame
 * and drops entries whose component is gone.
 */
#include "platform/anim/animation_clock.h"

#include "platform/app/engine.h"
#include "platform/objects/component.h"

namespace rumbler {

void AnimationClock::Add(Component& component, AnimationPlayer& player) {
    entries_.push_back({component.weak_from_this(), &player});
}

void AnimationClock::AfterUpdate(double dt) {
    // Players added while advancing start with the next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // The lock keeps the component alive through Advance, so the raw player pointer stays
        // valid even if its other owners let go meanwhile.
        auto alive = entries_[i].component.lock();
        if (alive && alive->isActiveAndEnabled()) entries_[i].player->Advance(dt);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.component.expired(); });
}

void AddToAnimationClock(Component& component, AnimationPlayer& player) {
    Engine::Current().System<AnimationClock>().Add(component, player);
}

}  // namespace rumbler
