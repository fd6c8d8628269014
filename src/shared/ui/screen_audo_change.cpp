/*
 * Writes a match weight of 0 or 1 into the canvas scaler by comparing two aspect ratios, once at
 * start and again whenever the screen size polled each frame differs from the last one used.
 */
#include "shared/ui/screen_audo_change.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace rumbler {

namespace {
constexpr float kMatchWidth = 0;
constexpr float kMatchHeight = 1;

}  // namespace

void ScreenAudoChange::Start() {
    canvas = gameObject().GetComponent<CanvasScaler>();
    canvas->uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    canvas->matchByAspect = false;  // the weight set below decides
    screen = canvas->referenceResolution.x / canvas->referenceResolution.y;
    Adapt();
}

void ScreenAudoChange::Update() {
    if (Canvas::ScreenSize() != oldscreen) Adapt();
}

void ScreenAudoChange::Adapt() {
    Vec2 size = Canvas::ScreenSize();
    rescreen = size.x / size.y;
    // With a 1920 by 1080 reference (1.78), a 2400 by 1080 screen (2.22) matches height; an equal
    // ratio falls to width.
    canvas->matchWidthOrHeight = rescreen > screen ? kMatchHeight : kMatchWidth;
    oldscreen = size;
}

void RegisterScreenAudoChange() {
    RegisterComponent<ScreenAudoChange>("ScreenAudoChange");
}

}  // namespace rumbler
