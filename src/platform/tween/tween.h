#pragma once
#include <functional>
#include <memory>

#include "platform/tween/ease.h"
#include "platform/tween/tween_node.h"

namespace rumbler {

class GameObject;
class SequenceNode;

// A handle to a running tween. Options chain from the builder:
//   tween::Move(car, {4, 0, 0}, 0.5).SetEase(Ease::InOutSine).OnComplete([] { ... });
// It stays safe to use after the tween has ended (everything then does nothing), and a default
// handle refers to no tween. Copies refer to the same tween.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // `count` plays (-1 forever).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The builder's value is added to the value the tween finds when it starts.
    Tween& SetRelative(bool relative = true);
    // Starts at the builder's value and goes to the value the target has when it starts.
    Tween& From();
    // The builder's duration is a speed in units per second (not inside sequences).
    Tween& SetSpeedBased(bool speedBased = true);
    // Runs on unscaled frame time, so it moves while the game is paused (pause menus).
    Tween& SetUnscaledTime(bool unscaled = true);

    // Each callback slot holds one action; setting it again replaces the earlier one.
    Tween& OnUpdate(std::function<void()> action);        // after every step
    Tween& OnStepComplete(std::function<void()> action);  // after each play of a loop
    Tween& OnComplete(std::function<void()> action);      // once, at the end
    // When the tween ends for any reason but its target's destruction (which runs nothing).
    Tween& OnKill(std::function<void()> action);

    // Ends the tween; with `complete` it first jumps to its end values and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end values (endless loops: the end of the current play), runs OnComplete.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values and playing, delay included.
    void Restart();

    // Not yet ended.
    bool IsActive() const { return node_ && !node_->killed; }
    bool IsPlaying() const { return IsActive() && node_->playing; }
    // Seconds of one play, and of every play with the delay (infinity for endless loops).
    double Duration() const { return node_ ? node_->duration : 0; }
    double TotalDuration() const { return node_ ? node_->TotalTime() : 0; }
    GameObject* target() const { return node_ ? node_->target() : nullptr; }
    const std::shared_ptr<TweenNode>& node() const { return node_; }

  protected:
    std::shared_ptr<TweenNode> node_;
};

// A tween made of tweens and callbacks placed on one timeline (seconds from its start).
// Tweens added to it stop running on their own; the sequence plays them.
//   auto s = tween::NewSequence(door);
//   s.Append(tween::MoveY(door, 3, 1)).Join(tween::Rotate(door, 90, 1))
//    .AppendInterval(0.5).AppendCallback([] { ... });
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceNode> node);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the element placed last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start.
    Sequence& Insert(double seconds, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(double seconds, std::function<void()> action);

  private:
    SequenceNode* sequence() const;
};

}  // namespace rumbler
