#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clock.h"
#include "platform/anim/animator_state.h"
#include "platform/anim/pose_writer.h"
#include "platform/objects/component.h"

namespace rumbler {

// A state machine of named clips driven by triggers, on game time. Each state keyframes the
// transforms, colours and visibility of objects under this one; a state may also be only a
// length (for timing). It enters `defaultState` (or the first state) on its first frame.
class Animator : public Component, public AnimationPlayer {
  public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // tried in order; one per frame
    std::string defaultState;                     // empty: the first state
    float speed = 1;                              // multiplies every state's pace

    // Enters `state` at `normalizedTime` (0..1 of its length); an unknown name is logged once
    // and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    // A set trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // The current state's name; empty when there are no states.
    const std::string& currentStateName();
    // Time in the current state over its length: 1 at the end of a play, growing past it
    // (a looping state counts its loops in the whole part).
    float normalizedTime();
    // Every state's clip in stored order.
    std::vector<AnimationClipInfo> clips() const;

    void Awake() override;
    void Advance(double dt) override;

  private:
    int current_ = -1;
    double stateTime_ = 0;  // seconds into the current state
    std::set<std::string, std::less<>> triggers_;
    PoseWriter pose_;

    int IndexOf(std::string_view state) const;
    // Enters the default state unless a valid state is current.
    void EnterDefault();
    void Enter(int state, double seconds);
    void TakeTransition();
    void ApplyPose();
};

}  // namespace rumbler
