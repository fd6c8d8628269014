#pragma once
#include <functional>
#include <memory>

#include "platform/tween/ease.h"

namespace rumbler {

class GameObject;

// How a tween plays its loops after the first.
enum class LoopType {
    Restart,      // jump back to the start value each loop
    Yoyo,         // every second loop plays backwards
    Incremental,  // each loop starts where the last ended (start + loop × (end − start))
};

// One running tween: start → step(dt) → update(eased t in 0..1) → done. Subclasses hold the
// values; this class owns the clock, loops, easing, callbacks and the bond to the target.
// Times are seconds of the tween's own clock (game time, or unscaled time if asked).
class TweenNode {
  public:
    virtual ~TweenNode() = default;

    // --- options (set through the Tween handle) ---
    double duration = 0;  // seconds of one play; speed-based: units per second until start
    double delay = 0;     // seconds before the first play
    int loops = 1;        // plays; -1 forever, 0 counts as 1
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;  // the builder's value is a change from the current value
    bool from = false;      // start at the builder's value and go to the current value
    bool speedBased = false;
    bool unscaledTime = false;
    std::function<void()> onUpdate, onStepComplete, onComplete, onKill;

    // --- state ---
    TweenNode* parent = nullptr;  // the sequence that drives it, if any
    bool playing = true;
    bool killed = false;  // ended for good: completed, killed or its target gone

    void BindTarget(GameObject* target);
    GameObject* target() const;
    // Bound to a target that has been destroyed (or is about to be, at the end of the frame).
    bool TargetGone() const;

    bool Infinite() const { return loops < 0; }
    int Plays() const { return loops <= 0 ? 1 : loops; }
    // Delay plus every play; infinity for endless loops.
    double TotalTime() const;
    double elapsed() const { return elapsed_; }

    // Advances a free-running tween by `dt` seconds (ignored while paused or at dt 0).
    void Step(double dt);
    // Shows the tween as it is `time` seconds after it began and runs the callbacks it passes.
    void Goto(double time);
    void Complete();
    void Kill();
    void Restart();
    // Ends without any callback: the target is gone, so callbacks may refer to a dead object.
    void Die();

  protected:
    // Reads the start values from the target; runs once, when the first play begins.
    virtual void Startup() {}
    // Shows the eased progress `t` of play number `loop` (0-based).
    virtual void Apply(float t, int loop) = 0;
    // Drops what an ended tween no longer needs (children, captured callbacks), which also
    // breaks cycles through handles captured in callbacks.
    virtual void Release();
    // Shows the start again for a Restart.
    virtual void Rewind() { Goto(0); }

  private:
    double elapsed_ = 0;  // free-running tweens only; sequence children are driven by Goto
    bool started_ = false;
    bool completing_ = false;
    bool reachedEnd_ = false;
    int playsDone_ = 0;  // plays completed as of the last Goto
    bool hasTarget_ = false;
    std::weak_ptr<GameObject> target_;

    void EnsureStarted();
    void Finish();
    // Runs `callback` if set; false when the tween was killed by it.
    bool Fire(const std::function<void()>& callback);
};

}  // namespace rumbler
