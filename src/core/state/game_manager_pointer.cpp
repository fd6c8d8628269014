// The pointer questions of the game state: presses, positions and hit tests, the same on a
// desktop (mouse) and on a touch device.
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/ui/graphic_raycaster.h"

namespace rumbler {

namespace {

const Input& In() {
    return Engine::Current().input;
}
bool Desktop() {
    return In().deviceKind() == DeviceKind::Desktop;
}
// The count is compared first, so GetTouch is asked just for an index that exists: with one finger
// down, index 1 answers false without reading a touch.
bool TouchPhaseIs(int index, TouchPhase phase) {
    return In().touchCount() > index && In().GetTouch(index).phase == phase;
}

// Screens narrower than 16:9 match the reference by width, the rest by height.
float CanvasUnitsPerPixel(Vec2 screen) {
    constexpr float kReferenceAspect = 1.7777778f;
    // A screen without a size yet would divide by zero below; a factor of 1 leaves pixels
    // unchanged.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // A 1024 × 768 screen has aspect 1.33, so the factor is 1920 / 1024 = 1.875 and the canvas
    // measures 1920 × 1440 units; at 2400 × 1080 (2.22) the height decides and the factor is 1.
    return screen.x / screen.y < kReferenceAspect ? 1920.f / screen.x : 1080.f / screen.y;
}

GameObject& RootOf(GameObject& o) {
    GameObject* at = &o;
    while (at->parent()) at = at->parent();
    return *at;
}

// A canvas without a GraphicRaycaster gives an empty list, which the callers below treat as
// nothing hit.
std::vector<GameObject*> Raycast(GameObject& canvas, Vec2 point) {
    auto* caster = canvas.GetComponent<GraphicRaycaster>();
    return caster ? caster->RaycastAll(point) : std::vector<GameObject*>{};
}

}  // namespace

bool GameManager::GetClick() {
    return forif = Desktop() ? In().GetMouseButtonDown(0) : TouchPhaseIs(0, TouchPhase::Began);
}
bool GameManager::GetClickAlways() {
    return forif = Desktop() ? In().GetMouseButton(0) : In().touchCount() > 0;
}
bool GameManager::GetClickUp() {
    return forif = Desktop() ? In().GetMouseButtonUp(0) : TouchPhaseIs(0, TouchPhase::Ended);
}
bool GameManager::GetDoubleClick() {
    // On a desktop the two-finger queries answer false, and that false still overwrites `forif`.
    return forif = !Desktop() && TouchPhaseIs(1, TouchPhase::Began);
}
bool GameManager::GetDoubleClickAlways() {
    return forif = !Desktop() && In().touchCount() >= 2;
}
bool GameManager::GetDoubleClickUp() {
    // Both touches must still be counted in the frame where one of them ends; either finger
    // lifting is enough.
    return forif = !Desktop() && In().touchCount() >= 2 &&
                   (TouchPhaseIs(0, TouchPhase::Ended) || TouchPhaseIs(1, TouchPhase::Ended));
}

Vec2 GameManager::GetNumPos() const {
    if (Desktop()) return In().mousePosition();
    return In().touchCount() > 0 ? In().GetTouch(0).position : Vec2{};
}

Vec2 GameManager::GetPos() {
    // With no touch down on a touch device this answers (0, 0), like GetNumPos.
    Vec2 p = GetNumPos() * CanvasUnitsPerPixel(In().screenSize());
    pos = {p.x, p.y, 0};
    return p;
}

// Takes the first touch in list order whose x lies left of the middle, in screen pixels. The mouse
// is not consulted, and (0, 0) stands for no such touch.
Vec2 GameManager::GetLeftPos() const {
    for (const TouchPoint& t : In().touches())
        if (t.position.x < In().screenSize().x / 2) return t.position;
    return {};
}

GameObject* GameManager::GetCanvasTouch(GameObject& canvas, std::optional<Vec2> point) {
    // The point is in screen pixels, as GetNumPos gives it, not in the canvas units of GetPos.
    results = Raycast(canvas, point.value_or(GetNumPos()));
    return results.empty() ? nullptr : results.front();
}

bool GameManager::GetTouch(GameObject& examisin, bool getAll, std::optional<Vec2> vv) {
    // The cast starts at the topmost parent, so elements elsewhere in the hierarchy that cover
    // `examisin` are among the hits too.
    results = Raycast(RootOf(examisin), vv.value_or(GetNumPos()));
    if (results.empty()) return false;
    // With getAll a hit counts even beneath others. Elements are matched by name, so another one
    // with the same name also answers true.
    if (getAll) {
        for (GameObject* hit : results)
            if (hit->name == examisin.name) return true;
        return false;
    }
    // The first hit not called "miss" decides alone: for hits miss, button, panel, asking for
    // button gives true and for panel false.
    for (GameObject* hit : results)
        if (hit->name != "miss") return hit->name == examisin.name;
    return false;
}

bool GameManager::GetTouchAnything(GameObject& examisin, std::optional<Vec2> vv) {
    // `examisin` serves just to find the root; a hit on any element below it counts, "miss"
    // included.
    results = Raycast(RootOf(examisin), vv.value_or(GetNumPos()));
    return !results.empty();
}

}  // namespace rumbler
