#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/shake_path.h"
#include "platform/tween/tween_node.h"

namespace rumbler {

// Shakes a float (along the path's x) or a Vec2 around the value it has when the shake starts
// and puts it back there at the end. The path is drawn when the shake starts.
template <class T>
class ShakeTween final : public TweenNode {
  public:
    ShakeTween(std::function<T()> get, std::function<void(T)> set, ShakeSettings settings, Random& random)
        : get_(std::move(get)), set_(std::move(set)), settings_(settings), random_(random) {}

  protected:
    void Startup() override {
        origin_ = get_();
        path_ = ShakePath(settings_, duration, kPlanar, random_);
    }
    void Apply(float t, int /*loop*/) override { set_(Offset(ShakeOffset(path_, t))); }

  private:
    static constexpr bool kPlanar = !std::is_same_v<T, float>;
    std::function<T()> get_;
    std::function<void(T)> set_;
    ShakeSettings settings_;
    Random& random_;
    T origin_{};
    std::vector<Vec2> path_;

    T Offset(Vec2 offset) const {
        if constexpr (kPlanar)
            return origin_ + offset;
        else
            return origin_ + offset.x;
    }
};

}  // namespace rumbler
