#pragma once
#include <memory>
#include <vector>

#include "platform/app/engine_system.h"

namespace rumbler {

class Component;

// Something the clock advances every frame by game time.
class AnimationPlayer {
  public:
    virtual ~AnimationPlayer() = default;
    // `dt` seconds of game time (0 while the game is paused).
    virtual void Advance(double dt) = 0;
};

// Advances every animator and armature after Update, so that states set in Update show in the
// same frame; players of inactive or disabled components stand still.
class AnimationClock : public EngineSystem {
  public:
    // `player` is `component` seen as a player; the clock forgets it when the component goes.
    void Add(Component& component, AnimationPlayer& player);
    void AfterUpdate(double dt) override;

  private:
    struct Entry {
        std::weak_ptr<Component> component;
        AnimationPlayer* player;
    };
    std::vector<Entry> entries_;
};

// Registers a player component with the running engine's clock (from its Awake).
void AddToAnimationClock(Component& component, AnimationPlayer& player);

}  // namespace rumbler
