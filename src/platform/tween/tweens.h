#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/app/engine_system.h"

namespace rumbler {

class GameObject;
class TweenNode;

// Steps every running tween once a frame, after Update, on the frame's game time (unscaled
// time for tweens that ask for it). A tween started during the step (by a callback) takes its
// first step next frame; tweens killed during the step are dropped after it.
class Tweens : public EngineSystem {
  public:
    // The current engine's tweens.
    static Tweens& Current();

    void Add(std::shared_ptr<TweenNode> tween);
    // Every tween bound to `target`; with `complete` they first jump to their end values.
    void Kill(const GameObject* target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens not yet ended that are bound to `target` and run on their own (not in a sequence).
    int CountOf(const GameObject* target) const;
    // Tweens not yet ended that run on their own.
    size_t activeCount() const;

    void AfterUpdate(double dt) override;

  private:
    std::vector<std::shared_ptr<TweenNode>> running_;
    std::vector<std::shared_ptr<TweenNode>> added_;  // wait for the next step

    // A copy of the tweens that match, so that callbacks may change the lists meanwhile.
    template <class Match>
    std::vector<std::shared_ptr<TweenNode>> Select(Match match) const;
    static void End(const std::vector<std::shared_ptr<TweenNode>>& tweens, bool complete);
};

}  // namespace rumbler
