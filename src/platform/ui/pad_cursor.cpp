/*
 * Moves an on-screen pointer with the right stick and makes the controller's A its button. Each
 * frame BeginFrame first settles whether the cursor may act: driving, a suspended focus or a focus
 * move releases it. Otherwise the stick wakes or moves it, and its position and button go to
 * Input. Paint draws a cross at that position while the cursor is active.
 */
#include "platform/ui/pad_cursor.h"

#include <algorithm>
#include <cmath>

#include "platform/app/engine.h"
#include "platform/render/screen_overlays.h"
#include "platform/ui/focus_navigator.h"

namespace rumbler {

namespace {

// Arrows and d-pad count only in the frame they go down, but the left stick counts for as long as
// it is held past half way.
bool FocusWanted(const Input& input) {
    for (PadButton b : {PadButton::DpadLeft, PadButton::DpadRight, PadButton::DpadUp, PadButton::DpadDown})
        if (input.GetPadButtonDown(b)) return true;
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down})
        if (input.GetKeyDown(k)) return true;
    return std::fabs(input.GetPadAxis(PadAxis::LeftX)) > 0.5f || std::fabs(input.GetPadAxis(PadAxis::LeftY)) > 0.5f;
}

// Past the dead zone, 0 to 1, squared so small pushes move finely.
float Speed(float axis) {
    // Rescaling makes the speed start from 0 at the dead zone's edge instead of jumping. With a
    // dead zone of 0.2, for example, an axis of -0.6 gives 0.4 / 0.8 = 0.5, and the result is
    // -0.25.
    const float beyond = std::max(0.f, std::fabs(axis) - kPadStickDeadZone) / (1 - kPadStickDeadZone);
    return std::copysign(beyond * beyond, axis);
}

}  // namespace

void PadCursor::BeforeSceneUnload() {
    active_ = holding_ = false;
}

void PadCursor::Release() {
    // A button still held has to be lifted here: with holding_ cleared, BeginFrame would see no
    // change later and would not send the release.
    if (holding_) Engine::Current().input.SetPadCursorButton(false);
    holding_ = false;
    active_ = false;
}

void PadCursor::BeginFrame() {
    Engine& engine = Engine::Current();
    Input& input = engine.input;
    const auto* focus = engine.FindSystem<FocusNavigator>();
    if ((focus && (focus->driving() || focus->suspended())) || FocusWanted(input)) {
        if (active_) Release();
        return;
    }
    const Vec2 push{Speed(input.GetPadAxis(PadAxis::RightX)), -Speed(input.GetPadAxis(PadAxis::RightY))};
    // A resting stick does not wake the cursor, but once awake it stays, so A still works while
    // the stick is still.
    if (!active_ && push == Vec2{}) return;
    const Vec2 screen = input.screenSize();
    if (!active_) {
        active_ = true;
        position_ = input.mouseKnown() ? input.mousePosition() : screen * 0.5f;
    }
    const float step = kPixelsPerSecond * static_cast<float>(engine.time.unscaledDeltaTime);
    position_ = {std::clamp(position_.x + push.x * step, 0.f, screen.x),
                 std::clamp(position_.y + push.y * step, 0.f, screen.y)};
    // The position goes in before the button, so a press lands where the cursor is in this frame.
    input.SetPadCursor(position_);
    const bool a = input.GetPadButton(PadButton::A);
    if (a != holding_) {
        input.SetPadCursorButton(a);
        holding_ = a;
    }
    // A is the mouse button now, not Space.
    if (input.GetPadButtonDown(PadButton::A)) input.ConsumeKeyDown(Key::Space);
}

void PadCursor::Paint(ScreenPainter& painter) const {
    if (!active_) return;
    constexpr float kArm = 22, kWidth = 8, kEdge = 3;
    const Vec2 p = position_;
    const Color dark{0.12f, 0.1f, 0.3f, 0.9f}, bright{1.f, 0.86f, 0.1f, 1.f};
    // Both dark bars come first, so neither one's edge cuts across the bright cross.
    painter.FillRect({p.x - kArm - kEdge, p.y - kWidth / 2 - kEdge, 2 * (kArm + kEdge), kWidth + 2 * kEdge}, dark);
    painter.FillRect({p.x - kWidth / 2 - kEdge, p.y - kArm - kEdge, kWidth + 2 * kEdge, 2 * (kArm + kEdge)}, dark);
    painter.FillRect({p.x - kArm, p.y - kWidth / 2, 2 * kArm, kWidth}, bright);
    painter.FillRect({p.x - kWidth / 2, p.y - kArm, kWidth, 2 * kArm}, bright);
}

void InstallPadCursor(Engine& engine) {
    auto& cursor = engine.System<PadCursor>();
    // The painter callback holds a reference, so the cursor must outlive the overlay.
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer + 2,
                                        [&cursor](ScreenPainter& painter) { cursor.Paint(painter); });
}

}  // namespace rumbler
