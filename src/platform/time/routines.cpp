/*
 * Runs callbacks later: after a delay, at the end of a frame, at the next fixed step or
 * repeatedly. Each request becomes a RoutineState shared by its queue and the returned handle.
 * Stopping a routine or losing its owner does not search the queues; the entry is skipped when its
 * turn comes. Time is read from `time_`, so delays follow that clock.
 */
#include "platform/time/routines.h"

#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace rumbler {

struct RoutineState {
    Action action;
    // Weak, so a waiting routine does not keep its owner alive.
    std::weak_ptr<GameObject> owner;
    bool hasOwner = false;
    unsigned ownerEpoch = 0;
    bool done = false;
    // Repeat: the step to call again and its interval.
    std::function<bool()> repeatStep;
    double interval = 0;

    bool OwnerGone() const {
        if (!hasOwner) return false;
        auto o = owner.lock();
        // An owner that was switched off and on again counts as gone if its epoch has moved since
        // the routine was made, so old routines do not resume.
        return !o || o->isDestroyed() || o->activationEpoch() != ownerEpoch || !o->activeInHierarchy();
    }
    bool Alive() const { return !done && !OwnerGone(); }
};

void RoutineHandle::Stop() {
    // Only marks the shared state; the queue drops the entry when it reaches it.
    if (state_) state_->done = true;
}

bool RoutineHandle::running() const {
    return state_ && state_->Alive();
}

std::shared_ptr<RoutineState> Routines::Make(Action action, GameObject* owner) {
    auto s = std::make_shared<RoutineState>();
    s->action = std::move(action);
    if (owner) {
        s->hasOwner = true;
        s->owner = owner->weak_from_this();
        s->ownerEpoch = owner->activationEpoch();
    }
    return s;
}

void Routines::Schedule(double delay, std::shared_ptr<RoutineState> state) {
    // A negative delay counts as 0, so nothing is due before the current time.
    timed_.push({time_.time + (delay > 0 ? delay : 0), seq_++, std::move(state)});
}

RoutineHandle Routines::Wait(double seconds, Action action, GameObject* owner) {
    auto s = Make(std::move(action), owner);
    Schedule(seconds, s);
    return RoutineHandle(s);
}

RoutineHandle Routines::EndOfFrame(Action action, GameObject* owner) {
    auto s = Make(std::move(action), owner);
    endOfFrame_.push_back(s);
    return RoutineHandle(s);
}

RoutineHandle Routines::NextFixedStep(Action action, GameObject* owner) {
    auto s = Make(std::move(action), owner);
    fixed_.push_back(s);
    return RoutineHandle(s);
}

RoutineHandle Routines::Repeat(double interval, std::function<bool()> step, GameObject* owner) {
    // A repeat has no action; RunDue tells it apart by its `repeatStep`.
    auto s = Make(nullptr, owner);
    s->repeatStep = std::move(step);
    s->interval = interval;
    // The first call comes after one interval, not at once. Later ones count from the time of the
    // run, not from the due time: an interval of 0.1 that fires at 0.117 is next due at 0.217.
    Schedule(interval, s);
    return RoutineHandle(s);
}

void Routines::RunDue() {
    // A small tolerance so that waits summed from frame times (1/60 s each) fire on the frame
    // where they are due rather than one frame late through rounding.
    constexpr double kEpsilon = 1e-9;
    std::vector<std::shared_ptr<RoutineState>> again;
    while (!timed_.empty() && timed_.top().due <= time_.time + kEpsilon) {
        // Copied before the pop, which would otherwise release the queue's hold on the state.
        auto s = timed_.top().state;
        timed_.pop();
        if (!s->Alive()) continue;
        if (s->repeatStep) {
            // Liveness is checked again after the step, since the step may stop its own handle or
            // destroy the owner.
            if (s->repeatStep() && s->Alive())
                again.push_back(s);
            else
                s->done = true;
            continue;
        }
        // Marked first, so the handle already reads as not running inside the action. A wait of 0
        // started there is due at once and runs in this same walk.
        s->done = true;
        s->action();
    }
    // Repeats go back after the walk so that an interval of 0 runs once per frame.
    for (auto& s : again) Schedule(s->interval, s);
}

void Routines::Run(std::vector<std::shared_ptr<RoutineState>>& list) {
    // The list is emptied before any action runs, so what an action queues here waits for the next
    // call and does not disturb this loop.
    auto batch = std::move(list);
    list.clear();
    for (auto& s : batch) {
        if (!s->Alive()) continue;
        s->done = true;
        s->action();
    }
}

void Routines::RunFixedStep() {
    Run(fixed_);
}
void Routines::RunEndOfFrame() {
    Run(endOfFrame_);
}

void Routines::Clear() {
    timed_ = {};
    endOfFrame_.clear();
    fixed_.clear();
}

size_t Routines::pendingCount() const {
    // Stopped routines still count until their queue reaches them.
    return timed_.size() + endOfFrame_.size() + fixed_.size();
}

}  // namespace rumbler
