#pragma once
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

class ScreenPainter;

// Screen-space rain drawn over the world and under the UI. `intensity` is where the rain is
// heading (0 = dry, 1 = full); the shown intensity follows it over `fadeSeconds`, and with it
// the number of streaks, their fall speed and their opacity. Runs on game time, so rain stands
// still while the game is paused. With `look` "snow" the same weather falls as slow flakes that
// sway from side to side.
class Rain : public Component {
  public:
    float intensity = 0;    // 0..1
    float wind = 0;         // sideways drift per unit of fall (0.3: 3 px right per 10 px down)
    float fadeSeconds = 1;  // seconds from dry to full and back; 0 switches at once
    int maxStreaks = 400;   // streaks at full intensity
    Color color{0.78f, 0.84f, 0.95f, 0.6f};
    std::string look = kRainLook;  // kRainLook or kSnowLook

    static constexpr const char* kRainLook = "rain";
    static constexpr const char* kSnowLook = "snow";

    // The intensity shown now, 0..1.
    float currentIntensity() const { return current_; }
    void Paint(ScreenPainter& painter);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Positions in screen heights from the bottom-left corner; x runs to the screen's aspect.
    struct Streak {
        float x = 0, y = 0;
        float length = 0;  // screen heights at full intensity
        float pace = 1;    // multiplies the fall speed
        float phase = 0;   // a flake's place in its sway, radians
    };
    std::vector<Streak> streaks_;
    float current_ = 0;
    float aspect_ = 16.f / 9;  // width over height, from the last paint
    int overlayId_ = 0;

    int VisibleCount() const;
    Streak NewStreak(bool anywhere) const;
    void Fade(float dt);
    void Fall(float dt);
    bool Snowing() const { return look == kSnowLook; }
    void PaintStreaks(ScreenPainter& painter, Vec2 screen, int visible) const;
    void PaintFlakes(ScreenPainter& painter, Vec2 screen, int visible) const;
};

}  // namespace rumbler
