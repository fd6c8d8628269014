/*
 * Lets the pointer drag a UI handle. A press records the pointer position, Update places the
 * handle relative to mainStarRectPos while isSelect is set, and a release makes the dropped place
 * the new mainStarRectPos. Back returns the handle there, while SetEndPos moves it without
 * changing that position.
 */
#include "shared/ui/main_drag.h"

#include "core/state/game_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

void MainDrag::Start() {
    Rect();
}

// The pointer's movement since the press, in reference canvas units, moves the handle one to one.
void MainDrag::Update() {
    if (!isSelect) return;
    RectTransform& rect = Rect();
    // Pressed at (100, 50) with the handle at (10, 10), a pointer now at (130, 40) puts it at (40,
    // 0).
    rect.anchoredPosition = GameManager::Main().GetPos() - lastPos + mainStarRectPos;
    onDragAlways(*this, rect.anchoredPosition);
}

void MainDrag::OnPointerDown(const PointerEvent&) {
    if (IgnoresPointer()) return;
    Rect();
    isSelect = true;
    lastPos = GameManager::Main().GetPos();
    onDragBegin(*this);
}

void MainDrag::OnPointerUp(const PointerEvent&) {
    if (IgnoresPointer()) return;
    isSelect = false;
    Vec2 dropped = Rect().anchoredPosition;
    // Stored before onDragEnd runs, so a callback that calls Back gets the dropped place, and one
    // that calls SetPos replaces it.
    SetPos(dropped);
    onDragEnd(*this, dropped);
}

void MainDrag::Back() {
    Rect().anchoredPosition = mainStarRectPos;
}

void MainDrag::SetPos(Vec2 pos) {
    RectTransform& rect = Rect();
    mainStarRectPos = pos;
    rect.anchoredPosition = pos;
}

void MainDrag::SetEndPos(Vec2 pos) {
    Rect().anchoredPosition = pos;
    isEnd = true;
}

RectTransform& MainDrag::Rect() {
    // Captured on first use, so a press or SetPos that comes before Start still finds the
    // rectangle, and Start does not overwrite the position later.
    if (!captured_) {
        captured_ = true;
        mainRect = gameObject().GetComponent<RectTransform>();
        mainStarRectPos = mainRect->anchoredPosition;
    }
    return *mainRect;
}

void RegisterMainDrag() {
    RegisterComponent<MainDrag>("MainDrag",
                                {Field("closeDrag", &MainDrag::closeDrag), Field("targetRect", &MainDrag::targetRect)});
}

}  // namespace rumbler
