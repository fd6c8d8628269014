/*
 * Plays keyframe states on a game object and switches between them by triggers. Once Awake has
 * registered it, the animation clock calls Advance, which enters the default state if none is
 * current, takes at most one transition, adds the time, moves on to the next state at the end and
 * applies the pose. current_ and stateTime_ hold the playing position. The name and time queries
 * call EnterDefault first, so they answer before the first frame too.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animation_fields.h"
#include "platform/log/log.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace rumbler {

void Animator::Awake() {
    AddToAnimationClock(*this, *this);
}

int Animator::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

void Animator::EnterDefault() {
    // An index left past the end by a shortened states list counts as no state, and playback
    // starts over.
    if (current_ >= 0 && current_ < static_cast<int>(states.size())) return;
    current_ = -1;
    if (states.empty()) return;
    int first = defaultState.empty() ? 0 : IndexOf(defaultState);
    if (first < 0) {
        Log::WarningOnce("animator-default:" + gameObject().Path(),
                         "animator: no default state \"" + defaultState + "\" on " + gameObject().Path());
        first = 0;
    }
    Enter(first, 0);
}

void Animator::Enter(int state, double seconds) {
    current_ = state;
    stateTime_ = seconds;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = IndexOf(state);
    if (index < 0) {
        Log::WarningOnce("animator-state:" + gameObject().Path() + "|" + std::string(state),
                         "animator: no state \"" + std::string(state) + "\" on " + gameObject().Path());
        return;
    }
    // Turns the fraction into seconds: 0.5 in a state of length 2 starts at 1 s.
    Enter(index, normalizedTime * states[index].length);
}

void Animator::SetTrigger(std::string_view trigger) {
    // Stays set until a transition takes it or ResetTrigger removes it, so it may be set before
    // the state that listens for it.
    triggers_.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return triggers_.contains(trigger);
}

const std::string& Animator::currentStateName() {
    static const std::string kNone;
    EnterDefault();
    return current_ >= 0 ? states[current_].name : kNone;
}

float Animator::normalizedTime() {
    EnterDefault();
    if (current_ < 0) return 0;
    float length = states[current_].length;
    // stateTime_ is not wrapped, so 3 s into a 2 s loop gives 1.5. A state without length counts
    // as finished.
    return length > 0 ? static_cast<float>(stateTime_ / length) : 1.f;
}

std::vector<AnimationClipInfo> Animator::clips() const {
    std::vector<AnimationClipInfo> out;
    out.reserve(states.size());
    for (const auto& s : states) out.push_back({s.name, s.length});
    return out;
}

void Animator::TakeTransition() {
    const std::string& here = states[current_].name;
    // The first match in list order wins.
    for (const auto& t : transitions) {
        bool fromHere = t.from.empty() || t.from == "*" || t.from == here;
        if (!fromHere || !IsTriggerSet(t.trigger)) continue;
        int to = IndexOf(t.to);
        // Skipped before ResetTrigger, so the trigger stays set for a later transition in the
        // list.
        if (to < 0) continue;
        ResetTrigger(t.trigger);
        Enter(to, 0);
        return;
    }
}

void Animator::Advance(double dt) {
    EnterDefault();
    if (current_ < 0) return;
    TakeTransition();
    const AnimatorState& state = states[current_];
    stateTime_ += dt * speed * state.speed;
    // The overshoot carries over: a state of length 0.5 left at 0.52 starts the next one at 0.02.
    if (!state.loop && !state.next.empty() && stateTime_ + kTimeEpsilon >= state.length)
        if (int next = IndexOf(state.next); next >= 0) Enter(next, stateTime_ - state.length);
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState& state = states[current_];
    if (state.tracks.empty()) return;
    double t = stateTime_;
    // Zero length is handled first because fmod by 0 gives NaN. A state that does not loop holds
    // its last pose past the end.
    if (state.length <= 0)
        t = 0;
    else if (state.loop)
        t = std::fmod(t, double(state.length));
    else
        t = std::min(t, double(state.length));
    pose_.Apply(gameObject(), state.tracks, static_cast<float>(t));
}

void RegisterAnimator() {
    RegisterComponent<Animator>("Animator",
                                {Field("states", &Animator::states), Field("transitions", &Animator::transitions),
                                 Field("defaultState", &Animator::defaultState), Field("speed", &Animator::speed)});
}

}  // namespace rumbler
