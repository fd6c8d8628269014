#include "platform/effects/rain.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/render/screen_overlays.h"
#include "platform/render/screen_painter.h"

namespace rumbler {

namespace {
constexpr float kSlowFall = 1.2f;    // screen heights per second at the lightest rain
constexpr float kFastFall = 2.6f;    // … at full rain
constexpr float kMinLength = 0.02f;  // screen heights
constexpr float kMaxLength = 0.06f;
constexpr int kMaxSegments = 6;           // pieces a slanted streak is drawn in
constexpr float kReferenceHeight = 1080;  // pixels for a 2-pixel streak
// Snow falls far slower than rain and sways as it falls.
constexpr float kSnowSlowFall = 0.16f;  // screen heights per second at the lightest snow
constexpr float kSnowFastFall = 0.32f;  // … at full snow
constexpr float kSwayRate = 1.6f;       // radians of sway per second
constexpr float kSwayWidth = 0.025f;    // screen heights either side
constexpr float kFlakeShare = 0.2f;     // a flake's width over its streak length
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void Rain::OnEnable() {
    std::weak_ptr<Component> self = weak_from_this();
    overlayId_ =
        Engine::Current().System<ScreenOverlays>().Add(ScreenOverlays::kRainLayer, [self](ScreenPainter& painter) {
            if (auto alive = self.lock()) static_cast<Rain&>(*alive).Paint(painter);
        });
}

void Rain::OnDisable() {
    if (auto* overlays = Engine::Current().FindSystem<ScreenOverlays>()) overlays->Remove(overlayId_);
    overlayId_ = 0;
}

int Rain::VisibleCount() const {
    return static_cast<int>(std::lround(std::max(maxStreaks, 0) * current_));
}

Rain::Streak Rain::NewStreak(bool anywhere) const {
    Random& random = Engine::Current().random;
    // Wind carries drops sideways, so they start upwind of the screen to cover it evenly.
    const float drift = std::abs(wind) * 1.2f;
    Streak s;
    s.x = random.Float(wind > 0 ? -drift : 0.f, aspect_ + (wind < 0 ? drift : 0.f));
    s.y = anywhere ? random.Float(0.f, 1.f) : 1.f + random.Float(0.f, 0.1f);
    s.length = random.Float(kMinLength, kMaxLength);
    s.pace = random.Float(0.8f, 1.2f);
    // From the draws above rather than a draw of its own: the game's random sequence, which
    // recorded runs replay, stays the same whatever the rain looks like.
    s.phase = std::fmod(s.x * 97.f + s.length * 1000.f, kTwoPi);
    return s;
}

void Rain::Fade(float dt) {
    const float target = std::clamp(intensity, 0.f, 1.f);
    if (fadeSeconds <= 0) {
        current_ = target;
        return;
    }
    const float step = dt / fadeSeconds;
    current_ = current_ < target ? std::min(target, current_ + step) : std::max(target, current_ - step);
}

void Rain::Fall(float dt) {
    const bool snow = Snowing();
    const float fall =
        (snow ? Lerp(kSnowSlowFall, kSnowFastFall, current_) : Lerp(kSlowFall, kFastFall, current_)) * dt;
    const int visible = VisibleCount();
    for (int i = 0; i < visible; ++i) {
        Streak& s = streaks_[i];
        s.y -= fall * s.pace;
        s.x += wind * fall * s.pace;
        if (snow) {
            // x follows kSwayWidth * sin(phase): its change over this frame.
            s.phase += kSwayRate * s.pace * dt;
            s.x += kSwayWidth * std::cos(s.phase) * kSwayRate * s.pace * dt;
        }
        if (s.y + s.length < 0) s = NewStreak(false);
    }
}

void Rain::Update() {
    Fade(static_cast<float>(Engine::Current().time.deltaTime));
    // Streaks that appear as the rain thickens start anywhere on screen, not in a band at the top.
    while (static_cast<int>(streaks_.size()) < VisibleCount()) streaks_.push_back(NewStreak(true));
    Fall(static_cast<float>(Engine::Current().time.deltaTime));
}

void Rain::Paint(ScreenPainter& painter) {
    const Vec2 screen = painter.screenSize();
    if (screen.y <= 0) return;
    aspect_ = screen.x / screen.y;
    const int visible = std::min(VisibleCount(), static_cast<int>(streaks_.size()));
    if (Snowing())
        PaintFlakes(painter, screen, visible);
    else
        PaintStreaks(painter, screen, visible);
}

void Rain::PaintStreaks(ScreenPainter& painter, Vec2 screen, int visible) const {
    const float thickness = std::max(1.f, 2.f * screen.y / kReferenceHeight);  // pixels
    const Color tint{color.r, color.g, color.b, color.a * Lerp(0.4f, 1.f, current_)};
    const float lengthScale = Lerp(0.6f, 1.f, current_);
    for (int i = 0; i < visible; ++i) {
        const Streak& s = streaks_[i];
        const float length = s.length * lengthScale * screen.y;  // pixels
        // The streak trails up and upwind of its head: drawn as short pieces along that line.
        const int pieces =
            std::clamp(static_cast<int>(std::ceil(std::abs(wind) * length / thickness)), 1, kMaxSegments);
        const float piece = length / pieces;
        for (int k = 0; k < pieces; ++k) {
            float x = s.x * screen.y - wind * piece * (k + 0.5f) - thickness / 2;
            painter.FillRect({x, s.y * screen.y + piece * k, thickness, piece}, tint);
        }
    }
}

// A flake is a small cross of two rectangles, which reads as a round blob at its size.
void Rain::PaintFlakes(ScreenPainter& painter, Vec2 screen, int visible) const {
    const Color tint{color.r, color.g, color.b, color.a * Lerp(0.5f, 1.f, current_)};
    for (int i = 0; i < visible; ++i) {
        const Streak& s = streaks_[i];
        const float size = std::max(2.f, s.length * kFlakeShare * screen.y);  // pixels
        const float narrow = size * 0.6f;
        const float x = s.x * screen.y, y = s.y * screen.y;
        painter.FillRect({x - size / 2, y - narrow / 2, size, narrow}, tint);
        painter.FillRect({x - narrow / 2, y - size / 2, narrow, size}, tint);
    }
}

void RegisterRain() {
    RegisterComponent<Rain>("Rain", {Field("intensity", &Rain::intensity), Field("wind", &Rain::wind),
                                     Field("fadeSeconds", &Rain::fadeSeconds), Field("maxStreaks", &Rain::maxStreaks),
                                     Field("color", &Rain::color), Field("look", &Rain::look)});
}

}  // namespace rumbler
