// The weather and win effects the camera carries.
#include "core/audio/audio_manager.h"
#include "level/camera/camera_controller.h"
#include "platform/effects/rain.h"
#include "platform/objects/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen_tint.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"

namespace rumbler {

namespace {

// Darkness of the night tint while it rains, and how fast it comes and goes.
constexpr float kRainNightAlpha = 0.2f;
constexpr double kNightFadeSeconds = 0.5;
constexpr double kShakeSeconds = 0.5;
constexpr ShakeSettings kStrikeShake{.strength = 1, .vibrato = 10, .randomness = 90, .fadeOut = true};

}  // namespace

void CameraController::SetRain(bool raining) {
    if (Rain* rain = rainScript.get()) rain->intensity = raining ? 1.f : 0.f;
    ScreenTint* tint = night.get();
    if (!tint) return;
    const Color to{0, 0, 0, raining ? kRainNightAlpha : 0.f};
    tween::ColorTo(
        &tint->gameObject(), [tint] { return tint->color; }, [tint](Color c) { tint->color = c; }, to,
        kNightFadeSeconds);
}

void CameraController::Strike() {
    if (ParticleSystem* flash = lightning.get()) flash->Play();
    tween::ShakePosition(gameObject(), kShakeSeconds, kStrikeShake);
    AudioManager::Main().AddPlay("打雷");
}

void CameraController::ShowWinPar() {
    if (ParticleSystem* particles = winPar.get()) particles->Play();
}

// The wind picture shows only while the vehicle is in wind.
void CameraController::SetWind(bool open) {
    ParticleSystem* particles = windPar.get();
    if (!particles) return;
    particles->gameObject().SetActive(open);
    if (open && !particles->isPlaying()) particles->Play();
}

}  // namespace rumbler
