/*
 * Moves a picture with the pointer while isSelect is set from outside, following before it checks
 * for the release, so that onDragEnd gets the position of the release frame.
 */
#include "garage/matter/drag_matter.h"

#include "core/state/game_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/ui/rect_transform.h"

namespace rumbler {

void DragMatter::Start() {
    FindRects();
}

void DragMatter::FindRects() {
    if (mainRect.get()) return;
    mainRect = Ref<RectTransform>(gameObject().GetComponent<RectTransform>());
    if (RectTransform* own = mainRect.get()) canvasRect = Ref<RectTransform>(own->parentRect());
}

void DragMatter::Follow() {
    RectTransform* own = mainRect.get();
    RectTransform* area = canvasRect.get();
    if (!own || !area) return;
    pos = area->ScreenToLocal(GameManager::Main().GetNumPos());
    own->anchoredPosition = pos;
}

void DragMatter::Update() {
    if (!isSelect) return;
    FindRects();
    Follow();
    if (GameManager::Main().GetClickUp()) EndDrag();
}

void DragMatter::EndDrag() {
    if (!isSelect) return;
    // Cleared before the callback, so a second EndDrag reports nothing and the callback may start
    // a new drag.
    isSelect = false;
    RectTransform* own = mainRect.get();
    onDragEnd(*this, own ? own->anchoredPosition : pos);
}

void RegisterDragMatter() {
    RegisterComponent<DragMatter>("DragMatter");
}

}  // namespace rumbler
