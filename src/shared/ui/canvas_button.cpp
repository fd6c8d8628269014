#include "shared/ui/canvas_button.h"

#include "core/audio/audio_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_builders.h"

namespace rumbler {

namespace {
constexpr float kPressedScale = 0.9f;  // of the rest size
constexpr double kScaleSeconds = 0.1;

}  // namespace

void CanvasButton::Start() {
    CaptureRestScale();
}

void CanvasButton::OnPointerDown(const PointerEvent&) {
    CaptureRestScale();  // a press can arrive before the first frame of a button that just appeared
    ScaleTo(startScale * kPressedScale);
    onHandDown();
}

void CanvasButton::OnPointerUp(const PointerEvent&) {
    ScaleTo(startScale);
}

void CanvasButton::OnPointerClick(const PointerEvent&) {
    AudioManager::Main().AddPlay("点击", 0.0);
    onClick();
}

void CanvasButton::CaptureRestScale() {
    if (restCaptured_) return;
    restCaptured_ = true;
    startScale = transform().localScale();
}

// Kills whatever scales the object (also another component's tween) so sizes never fight.
void CanvasButton::ScaleTo(Vec3 scale) {
    if (closeScaleChange) return;
    tween::Kill(&gameObject(), false);
    tween::Scale(gameObject(), scale, kScaleSeconds);
}

void RegisterCanvasButton() {
    RegisterComponent<CanvasButton>("CanvasButton", {Field("closeScaleChange", &CanvasButton::closeScaleChange)});
}

}  // namespace rumbler
