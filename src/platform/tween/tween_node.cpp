/*
 * Maps a point in time to a play number and an eased progress, has the subclass show it through
 * Apply, then fires the callbacks that this time has passed. Free-running tweens arrive through
 * Step, which sums dt; a sequence calls Goto on its children directly. A tween ends through
 * Finish, which runs onKill, or silently through Die, and both finish with Release. Callbacks may
 * kill the tween, so the code checks killed after running them.
 */
#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace rumbler {

// Frame times summed in doubles (1/60 s each) reach a duration a hair early or late;
// kTimeEpsilon keeps a 0.5 s tween ending on its 30th frame at 60 frames per second.

void TweenNode::BindTarget(GameObject* target) {
    // Kept apart from the weak pointer, because an expired pointer and one that was never bound
    // both lock to null.
    hasTarget_ = target != nullptr;
    target_ = target ? target->weak_from_this() : std::weak_ptr<GameObject>{};
}

GameObject* TweenNode::target() const {
    return target_.lock().get();
}

bool TweenNode::TargetGone() const {
    if (!hasTarget_) return false;
    auto t = target_.lock();
    return !t || t->isDestroyed();
}

double TweenNode::TotalTime() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    // Delay 0.5, duration 2 and 3 loops give 6.5.
    return delay + std::max(duration, 0.0) * Plays();
}

void TweenNode::Step(double dt) {
    if (killed) return;
    if (TargetGone()) return Die();
    if (!playing || dt <= 0) return;
    elapsed_ += dt;
    Goto(elapsed_);
}

void TweenNode::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
}

void TweenNode::Goto(double time) {
    if (killed) return;
    if (TargetGone()) return Die();
    if (time + kTimeEpsilon < delay && !completing_) {
        // A from-tween shows its start value during the delay instead of the current one.
        if (!started_ && !from) return;
        EnsureStarted();
        Apply(EaseValue(ease, 0), 0);
        // Seeking back into the delay forgets the finished plays, so their callbacks fire again on
        // the way forward.
        playsDone_ = 0;
        reachedEnd_ = false;
        return;
    }
    EnsureStarted();
    if (killed) return;

    double local = std::max(0.0, time - delay);
    // With delay 1, duration 2 and 3 loops, time 3.5 gives local 2.5, loop 1 and progress 0.25;
    // Yoyo turns that into 0.75. A duration of 0 finishes as one play, whatever loops says.
    bool finished = completing_ || duration <= 0 || (!Infinite() && local + kTimeEpsilon >= duration * Plays());
    int loop = 0;
    double progress = 1;
    if (duration > 0) {
        loop = static_cast<int>(std::floor((local + kTimeEpsilon) / duration));
        // At the very end the division yields 3 for three plays; the cap keeps the last index, 2.
        if (!Infinite()) loop = std::min(loop, Plays() - 1);
        if (finished && Infinite() && completing_) loop = std::max(0, playsDone_);
        // The epsilon can round up into the next play a hair early, which makes the difference
        // slightly negative; the clamp shows 0.
        if (!finished) progress = std::clamp((local - loop * duration) / duration, 0.0, 1.0);
    }
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    float t = static_cast<float>(backwards ? 1 - progress : progress);
    Apply(EaseValue(ease, t), loop);
    if (killed) return;

    if (!Fire(onUpdate)) return;
    int done = finished ? loop + 1 : loop;
    if (done < playsDone_) playsDone_ = done;  // rewound by a sequence
    while (playsDone_ < done) {
        // Counted before the call, so a callback that seeks this tween does not get the same play
        // again. A long step fires once for each play it crosses.
        ++playsDone_;
        if (!Fire(onStepComplete)) return;
    }
    if (!finished) {
        reachedEnd_ = false;
        return;
    }
    // A sequence may ask for times past the end repeatedly; onComplete fires once until the child
    // is moved back.
    if (reachedEnd_) return;
    reachedEnd_ = true;
    if (!Fire(onComplete)) return;
    // A child stays alive at its end so that its sequence can still rewind it.
    if (!parent) Finish();
}

void TweenNode::Complete() {
    if (killed || completing_) return;
    completing_ = true;
    // An endless tween has no end time, so it stays where it is and Goto shows the end of the
    // current play.
    double end = Infinite() ? elapsed_ : TotalTime();
    if (!parent) elapsed_ = end;
    Goto(end);
    completing_ = false;
    if (!killed) Finish();
}

void TweenNode::Kill() {
    if (!killed) Finish();
}

void TweenNode::Restart() {
    if (killed) return;
    elapsed_ = 0;
    playing = true;
    if (started_) Rewind();
    // Cleared after Rewind, since its Goto may change both.
    playsDone_ = 0;
    reachedEnd_ = false;
}

void TweenNode::Finish() {
    // Set before the callback, so a Kill made from onKill does nothing.
    killed = true;
    if (onKill) {
        auto callback = onKill;  // the callback may replace itself
        callback();
    }
    Release();
}

void TweenNode::Die() {
    killed = true;
    Release();
}

void TweenNode::Release() {
    onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

bool TweenNode::Fire(const std::function<void()>& callback) {
    if (callback) {
        auto copy = callback;  // the callback may replace or release itself
        copy();
    }
    return !killed;
}

}  // namespace rumbler
