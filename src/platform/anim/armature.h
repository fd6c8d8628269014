#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clock.h"
#include "platform/anim/armature_animation.h"
#include "platform/anim/pose_writer.h"
#include "platform/objects/component.h"

namespace rumbler {

// A character rig (driver, dragons) that plays one named animation at a time, a number of
// times or forever, on game time. Asking for the animation that is already playing keeps it
// running, so callers may request it every frame.
class Armature : public Component, public AnimationPlayer {
  public:
    std::vector<ArmatureAnimation> animations;
    float timeScale = 1;        // pace; 0 holds the pose while still playing
    std::string animationName;  // played on the first frame when not empty

    // Plays `name` `repeatCount` times (0 = forever, -1 = the animation's own playTimes).
    // An unknown name is logged once and changes nothing.
    void Play(std::string_view name, int repeatCount = -1);
    // Stops where it is; the pose stays.
    void Stop();
    // Started and not yet through its plays (also while timeScale is 0).
    bool isPlaying() const { return playing_; }
    // The animation started last, playing or finished; empty before any.
    const std::string& lastAnimationName() const { return last_; }
    // Seconds since the current animation started, at its time scale.
    double time() const { return time_; }

    void Awake() override;
    void Start() override;
    void Advance(double dt) override;

  private:
    std::string last_;
    int repeatCount_ = 0;
    double time_ = 0;
    bool playing_ = false;
    PoseWriter pose_;

    const ArmatureAnimation* Find(std::string_view name) const;
};

}  // namespace rumbler
