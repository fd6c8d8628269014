/*
 * Moves a focus ring between controls by arrow keys, D-pad or left stick, and turns Enter or the
 * pad's A into a pointer press on the ringed control. BeginFrame handles hiding and pressing,
 * AfterUpdate handles moves, and PaintRing draws through the screen overlays. A press spans two
 * frames: Press queues the pointer down and the next BeginFrame queues its release. What counts as
 * a target is decided by IsReachable, which asks the raycaster afresh each time. The shown_ and
 * suspended_ flags gate what focused() reports without clearing focused_.
 */
#include "platform/ui/focus_navigator.h"

#include <cmath>

#include "platform/app/engine.h"
#include "platform/render/screen_overlays.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_painting.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/focusable.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pad_cursor.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"

namespace rumbler {

namespace {

// A stick pushed this far (of 1) counts as one step; it must come back before the next.
constexpr float kStickStep = 0.5f;
constexpr double kStickFirstRepeat = 0.5, kStickRepeat = 0.3;  // seconds

bool HasFocusable(const GameObject& object) {
    for (auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<IFocusable*>(c.get())) return true;
    return false;
}

// An inactive object ends the walk for its subtree, while an unreachable one does not: its
// children are still tried. Each active focusable inside the screen costs a raycast.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (HasFocusable(object) && FocusNavigator::IsReachable(object)) out.push_back(&object);
    for (auto& child : object.transform().children()) Collect(*child, out);
}

ScreenRect BoxOf(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->GetScreenRect() : ScreenRect{};
}

bool PointerUsed(const Input& input) {
    if (input.GetMouseButtonDown()) return true;
    for (const TouchPoint& t : input.touches())
        if (t.phase == TouchPhase::Began) return true;
    return false;
}

// Returns a FocusDirection as an int, or -1 while both axes are under the threshold. The larger
// axis wins and a tie goes sideways: x 0.6 with y -0.7 is Up.
int StickDirection(const Input& input) {
    const float x = input.GetPadAxis(PadAxis::LeftX), y = input.GetPadAxis(PadAxis::LeftY);
    if (std::fabs(x) < kStickStep && std::fabs(y) < kStickStep) return -1;
    if (std::fabs(x) >= std::fabs(y)) return static_cast<int>(x < 0 ? FocusDirection::Left : FocusDirection::Right);
    return static_cast<int>(y < 0 ? FocusDirection::Up : FocusDirection::Down);  // the stick's y points down
}

// While the controller's cursor shows, A is its button: no ring.
bool CursorActive() {
    const auto* cursor = Engine::Current().FindSystem<PadCursor>();
    return cursor && cursor->active();
}

}  // namespace

bool FocusNavigator::IsReachable(GameObject& button) {
    auto* rect = button.GetComponent<RectTransform>();
    if (!rect || !button.activeInHierarchy()) return false;
    const Vec2 center = rect->ScreenCenter();
    const Vec2 screen = Canvas::ScreenSize();
    if (center.x < 0 || center.y < 0 || center.x > screen.x || center.y > screen.y) return false;
    // The hit may be a child such as a label, so the walk up from it looks for the button. A
    // control whose centre is covered by something outside its subtree is not reachable.
    for (GameObject* o = RaycastTopmostOfCanvases(Engine::Current().world, center); o; o = o->parent())
        if (o == &button) return true;
    return false;
}

std::vector<GameObject*> FocusNavigator::Reachable() {
    std::vector<GameObject*> out;
    for (Canvas* canvas : CanvasesInPaintOrder(Engine::Current().world)) Collect(canvas->gameObject(), out);
    return out;
}

GameObject* FocusNavigator::focused() const {
    return shown_ && !suspended_ ? focused_.get() : nullptr;
}

// Does not test reachability, which is up to the caller; nullptr hides the ring.
void FocusNavigator::Focus(GameObject* button) {
    focused_ = Ref<GameObject>(button);
    shown_ = button != nullptr;
}

// A suggestion only: a ring on a reachable control keeps its place. It reads focused_ directly
// instead of focused(), so a suspended ring keeps its place too.
void FocusNavigator::Offer(GameObject* button) {
    if (CursorActive()) return;
    GameObject* now = focused_.get();
    if (shown_ && now && IsReachable(*now)) return;
    if (button && IsReachable(*button)) Focus(button);
}

void FocusNavigator::BeforeSceneUnload() {
    focused_.reset();
    pressed_.reset();
    shown_ = driving_ = suspended_ = releasePending_ = false;
}

void FocusNavigator::BeginFrame() {
    Input& input = Engine::Current().input;
    auto& events = Engine::Current().System<UiEventSystem>();
    // Comes before every early return, so the pointer is let go even if the ring has been hidden
    // since the press. The centre is read again in case the button moved; if the button is gone,
    // the release lands off the screen at (-1, -1).
    if (releasePending_) {
        releasePending_ = false;
        GameObject* button = pressed_.get();
        auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
        events.QueueSyntheticPointer(kPointerId, rect ? rect->ScreenCenter() : Vec2{-1, -1}, false);
        pressed_.reset();
    }
    if (PointerUsed(input) || CursorActive()) shown_ = false;
    GameObject* button = focused();
    if (!button) return;
    // The control may have been covered, moved off the screen or deactivated since it got the
    // ring.
    if (!IsReachable(*button)) {
        shown_ = false;
        return;
    }
    // While driving_ is set, A, the D-pad and the stick are ignored here; the keyboard still
    // works.
    const bool padA = !driving_ && input.GetPadButtonDown(PadButton::A);
    if (!input.GetKeyDown(Key::Enter) && !padA) return;
    // Used up so that code reading Enter later in the frame does not act on the same key press.
    input.ConsumeKeyDown(Key::Enter);
    if (padA) input.ConsumeKeyDown(Key::Space);
    Press(*button);
}

void FocusNavigator::Press(GameObject& button) {
    // One synthetic press at a time: the shared pointer id must be released before it goes down
    // again.
    if (releasePending_ || pressed_.get()) return;
    auto* rect = button.GetComponent<RectTransform>();
    if (!rect) return;
    Engine::Current().System<UiEventSystem>().QueueSyntheticPointer(kPointerId, rect->ScreenCenter(), true);
    pressed_ = Ref<GameObject>(&button);
    releasePending_ = true;
    // Kept as a path, so the state output can still name the button after it is destroyed.
    lastPressed_ = button.Path();
    ++presses_;
}

bool FocusNavigator::ReadMove(const Input& input, FocusDirection& direction) {
    struct Way {
        Key key;
        PadButton pad;
        FocusDirection direction;
    };
    constexpr Way kWays[] = {{Key::Left, PadButton::DpadLeft, FocusDirection::Left},
                             {Key::Right, PadButton::DpadRight, FocusDirection::Right},
                             {Key::Up, PadButton::DpadUp, FocusDirection::Up},
                             {Key::Down, PadButton::DpadDown, FocusDirection::Down}};
    const int stick = StickDirection(input);
    // A push is one step; held on, it steps again after a moment and then at a steady pace.
    const double now = Engine::Current().time.unscaledTime;
    bool stickStep = false;
    // Any change of direction counts as a new push, even without passing through the centre. A
    // stick pushed right at 10.0 s steps then, again at 10.5 and then about every 0.3 s; letting
    // go changes the direction to -1 and makes no step.
    if (stick != stickDirection_) {
        stickStep = stick >= 0;
        nextStickRepeat_ = now + kStickFirstRepeat;
    } else if (stick >= 0 && now >= nextStickRepeat_) {
        stickStep = true;
        nextStickRepeat_ = now + kStickRepeat;
    }
    // Dropped only after the timing above has run, so a stick held while driving is not taken for
    // a fresh push afterwards.
    stickStep = stickStep && !driving_;
    stickDirection_ = stick;
    // One move per frame at most; with several inputs at once, the first in table order wins.
    for (const Way& way : kWays) {
        if (input.GetKeyDown(way.key) || (!driving_ && input.GetPadButtonDown(way.pad)) ||
            (stickStep && stick == static_cast<int>(way.direction))) {
            direction = way.direction;
            return true;
        }
    }
    return false;
}

void FocusNavigator::AfterUpdate(double) {
    const Input& input = Engine::Current().input;
    FocusDirection direction{};
    // ReadMove must come first in this test: it updates the stick's state, which has to stay
    // current while suspended.
    if (!ReadMove(input, direction) || suspended_) return;
    Move(direction);
}

void FocusNavigator::Move(FocusDirection direction) {
    std::vector<GameObject*> buttons = Reachable();
    if (buttons.empty()) return;
    // Runs parallel to buttons, so an index into one is valid for the other.
    std::vector<ScreenRect> boxes;
    int from = -1;
    for (GameObject* b : buttons) {
        if (b == focused()) from = static_cast<int>(boxes.size());
        boxes.push_back(BoxOf(*b));
    }
    if (from < 0) {
        // The first move shows the ring where the eye is, in the middle of the screen.
        Focus(buttons[static_cast<size_t>(NearestFocus(boxes, Canvas::ScreenSize() * 0.5f))]);
        return;
    }
    // A negative result means no step, and the ring stays where it is.
    if (int next = FocusStep(boxes, from, direction); next >= 0) Focus(buttons[static_cast<size_t>(next)]);
}

void FocusNavigator::PaintRing(ScreenPainter& painter) const {
    GameObject* button = focused();
    if (!button) return;
    PaintFocusRing(painter, BoxOf(*button), Engine::Current().time.unscaledTime);
}

void InstallFocusNavigator(Engine& engine) {
    // Both callbacks capture this reference, so the navigator must live as long as the overlays
    // and state writers can call them.
    auto& navigator = engine.System<FocusNavigator>();
    // One layer above the canvases, so the ring is not hidden by the controls it surrounds.
    engine.System<ScreenOverlays>().Add(ScreenOverlays::kCanvasLayer + 1,
                                        [&navigator](ScreenPainter& painter) { navigator.PaintRing(painter); });
    engine.stateWriters.push_back([&navigator](nlohmann::ordered_json& state) {
        GameObject* ringed = navigator.focused();
        state["focus"] = {{"ring", ringed ? ringed->Path() : ""},
                          {"presses", navigator.presses_},
                          {"lastPressed", navigator.lastPressed_}};
    });
}

}  // namespace rumbler
