#include "level/hud/touch_tablet.h"

#include <cmath>

#include "core/state/game_manager.h"
#include "level/hud/game_canvas_controller.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kPadArrows = "方向指引";
}  // namespace

namespace {
constexpr Color kHeldColor{1, 1, 1, 1};
constexpr Color kIdleColor{1, 1, 1, 0.6f};

bool HudIsDead() {
    const GameCanvasController* hud = GameCanvasController::Main;
    return hud && hud->isDead();
}

// The local rotation (degrees counter-clockwise) that turns the up axis towards `direction`.
float UpTowards(Vec2 direction) {
    return std::atan2(-direction.x, direction.y) * kRadToDeg;
}
}  // namespace

// Horizontal wins unless the touch is more than twice as far up or down as sideways.
TouchDirection DirectionOf(Vec2 padLocal) {
    if (2 * std::fabs(padLocal.x) > std::fabs(padLocal.y))
        return padLocal.x >= 0 ? TouchDirection::Right : TouchDirection::Left;
    return padLocal.y >= 0 ? TouchDirection::Up : TouchDirection::Down;
}

void TouchTablet::Start() {
    FindParts();
}

// Also on the first press, which can come before Start on the first frame of a scene.
void TouchTablet::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    canvas = Canvas::RootCanvasOf(gameObject());
    mainRect = gameObject().GetComponent<RectTransform>();
    if (GameObject* arrow = gameObject().Find(kPadArrows)) arrows = arrow->GetComponent<RectTransform>();
    mainImage = gameObject().GetComponent<Image>();
}

void TouchTablet::Update() {
    if (!isTouchIn) return;
    if (HudIsDead()) {
        touchDirection = TouchDirection::None;
        return;
    }
    pos = mainRect->ScreenToLocal(GameManager::Main().GetNumPos());
    if (RectTransform* arrow = arrows.get()) arrow->transform().SetLocalRotation(UpTowards(pos));
    touchDirection = DirectionOf(pos);
}

void TouchTablet::OnPointerDown(const PointerEvent&) {
    FindParts();
    mainImage->color = kHeldColor;
    isTouchIn = true;
    ShowArrow(true);
}

void TouchTablet::OnPointerUp(const PointerEvent&) {
    mainImage->color = kIdleColor;
    touchDirection = TouchDirection::None;
    isTouchIn = false;
    ShowArrow(false);
}

void TouchTablet::ShowArrow(bool show) {
    if (RectTransform* arrow = arrows.get()) arrow->gameObject().SetActive(show);
}

void RegisterTouchTablet() {
    RegisterComponent<TouchTablet>("TouchTablet", {}, {Optional(kPadArrows)});
}

}  // namespace rumbler
