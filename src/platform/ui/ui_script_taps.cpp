/*
 * Turns a path and a down flag into synthetic pointer events for UiEventSystem. A press records
 * its pointer in held_, and the release finds that record by the same path, so both events carry
 * one pointer id. The events are only queued here, so Press returns before any handler has run; an
 * empty string means no error.
 */
#include "platform/ui/ui_script_taps.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_element_path.h"
#include "platform/ui/ui_event_system.h"

namespace rumbler {

namespace {

// A tap lands on whatever is on top; say so when that is not the named element.
void WarnIfCovered(GameObject& element, Vec2 at, const std::string& path) {
    GameObject* top = RaycastTopmostOfCanvases(Engine::Current().world, at);
    // Climbing the parents accepts a hit on a descendant, such as a label inside a button. With no
    // hit the loop is skipped and the warning is logged.
    for (GameObject* o = top; o; o = o->parent())
        if (o == &element) return;
    Log::Warning("tap " + path + ": the pointer at the element's centre hits " +
                 (top ? top->Path() : std::string("no element that takes pointers")));
}

}  // namespace

int UiScriptTaps::FreePointerId() const {
    // Counts down past the ids in use: with the base and base - 1 held, the result is base - 2.
    // Released ids are used again.
    int id = kScriptPointerBase;
    while (std::any_of(held_.begin(), held_.end(), [id](const Held& h) { return h.pointerId == id; })) --id;
    return id;
}

std::string UiScriptTaps::Press(const std::string& path, bool down) {
    auto& events = Engine::Current().System<UiEventSystem>();
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.path == path; });
    if (!down) {
        // A release whose press failed was reported with the press.
        if (it == held_.end()) return {};
        // The element may have been destroyed or deactivated since the press; the pointer must
        // still go up, so the stored position stands in.
        auto* rt = it->element ? it->element->GetComponent<RectTransform>() : nullptr;
        bool there = rt && it->element->activeInHierarchy();
        events.QueueSyntheticPointer(it->pointerId, there ? rt->ScreenCenter() : it->position, false);
        held_.erase(it);
        return {};
    }
    if (it != held_.end()) return "\"" + path + "\" is already held";
    UiElementMatch match = FindUiElement(Engine::Current().world, path);
    if (!match.element) return match.error;
    Vec2 at = match.element->GetComponent<RectTransform>()->ScreenCenter();
    WarnIfCovered(*match.element, at, path);
    int id = FreePointerId();
    held_.push_back({path, id, Ref<GameObject>(match.element), at});
    events.QueueSyntheticPointer(id, at, true);
    return {};
}

}  // namespace rumbler
