#include "shared/ui/main_button.h"

#include "core/motion/unit_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/image.h"

namespace rumbler {

namespace {
constexpr Color kHoverColor{1, 1, 1, 1};
constexpr Color kIdleColor{1, 1, 1, 0.6f};

}  // namespace

void MainButton::Start() {
    CaptureImage();
}

// Per physics step, so holding the pointer over the button acts at the same rate at any frame rate.
void MainButton::FixedUpdate() {
    if (isHandIn) onHandIn();
}

void MainButton::OnPointerEnter(const PointerEvent&) {
    isHandIn = true;
    onEnter();
    Tint(kHoverColor);
}

void MainButton::OnPointerExit(const PointerEvent&) {
    isHandIn = false;
    onExit();
    Tint(kIdleColor);
}

// isHandDown is a one-frame pulse that the HUD polls; a second press in the same frame only adds
// another reset at the same end of frame.
void MainButton::OnPointerDown(const PointerEvent&) {
    onDown();
    isHandDown = true;
    Ref<MainButton> self(this);
    UnitManager::Main().Wait([self] {
        if (MainButton* button = self.get()) button->isHandDown = false;
    });
}

void MainButton::OnPointerUp(const PointerEvent&) {
    onUp();
}

void MainButton::OnPointerClick(const PointerEvent&) {
    onClick();
}

// The pointer can enter a button that appeared this frame before its Start has run.
void MainButton::CaptureImage() {
    if (!mainImage) mainImage = gameObject().GetComponent<Image>();
}

void MainButton::Tint(Color color) {
    CaptureImage();
    mainImage->color = color;
}

void RegisterMainButton() {
    RegisterComponent<MainButton>("MainButton");
}

}  // namespace rumbler
