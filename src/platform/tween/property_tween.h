#pragma once
#include <functional>
#include <utility>

#include "platform/tween/tween_node.h"
#include "platform/tween/tween_values.h"

namespace rumbler {

// Animates one value reached through a getter and a setter, from the value it has when the
// first play begins to `to` (or the other way round for a from-tween).
template <class T>
class PropertyTween final : public TweenNode {
  public:
    PropertyTween(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  protected:
    void Startup() override {
        T current = get_();
        T goal = relative ? tween_values::Add(current, to_) : to_;
        start_ = from ? goal : current;
        end_ = from ? current : goal;
        if (speedBased) {
            double speed = duration;  // units per second
            duration = speed > 0 ? tween_values::Distance(start_, end_) / speed : 0;
        }
    }

    void Apply(float t, int loop) override {
        int steps = loopType == LoopType::Incremental ? loop : 0;                   // plays to stack on the start
        if (steps == 0 && (t == 0 || t == 1)) return set_(t == 0 ? start_ : end_);  // exact ends
        T change = tween_values::Sub(end_, start_);
        T value = tween_values::Add(start_, tween_values::Mul(change, t));
        if (steps > 0) value = tween_values::Add(value, tween_values::Mul(change, float(steps)));
        set_(value);
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T to_;
    T start_{}, end_{};
};

}  // namespace rumbler
