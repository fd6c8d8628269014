/*
 * Turns queued scripted pointers, the mouse and touches into events for UI components, once per
 * frame. Each source finds or makes a Pointer by its id and hands it to Step, which finds the
 * topmost element and then runs hover, press, drag and release in that order. The objects involved
 * in a press are kept in the Pointer between frames as Refs, which are asked again when needed
 * because handlers may change the scene.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>
#include <set>

#include "platform/app/engine.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/pointer_dispatch.h"

namespace rumbler {

namespace {

GameObject* TopmostHit(Vec2 position) {
    return RaycastTopmostOfCanvases(Engine::Current().world, position);
}

std::vector<Ref<GameObject>> ChainOf(GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    return chain;
}

bool ChainHolds(const std::vector<Ref<GameObject>>& chain, GameObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
}

}  // namespace

void UiEventSystem::BeginFrame() {
    const Input& input = Engine::Current().input;
    ProcessSynthetic();
    // Until a mouse shows up there is nothing under it to find (scripted and touch-only runs).
    if (input.deviceKind() == DeviceKind::Desktop && input.mouseKnown()) ProcessMouse(input);
    ProcessTouches(input);
}

void UiEventSystem::BeforeSceneUnload() {
    // The scene's elements go; nothing owes them an exit or an up.
    pointers_.clear();
    selected_.reset();
}

void UiEventSystem::QueueSyntheticPointer(int pointerId, Vec2 screenPixel, bool down) {
    queue_.push_back({pointerId, screenPixel, down});
}

bool UiEventSystem::IsPointerOverElement(int pointerId) const {
    // Looked up without inserting, so asking about an unknown id leaves no pointer behind.
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.current.get() != nullptr;
}

UiEventSystem::Pointer& UiEventSystem::PointerFor(int id, Vec2 position) {
    auto [it, made] = pointers_.try_emplace(id);
    // A new pointer starts where it is first seen, so its first delta is zero. Only the mouse
    // hovers while it is up.
    if (made) {
        it->second.id = id;
        it->second.position = position;
        it->second.hovers = id == kMousePointerId;
    }
    return it->second;
}

void UiEventSystem::ProcessSynthetic() {
    // The queue is emptied before any handler runs, so entries queued by a handler wait for the
    // next frame.
    auto queued = std::move(queue_);
    queue_.clear();
    for (const Synthetic& s : queued) {
        Pointer& p = PointerFor(s.id, s.position);
        // A repeated down while held counts as a move, and an up without a down presses nothing.
        Step(p, s.position, s.down && !p.down, !s.down && p.down);
        if (!p.down) pointers_.erase(s.id);
    }
}

void UiEventSystem::ProcessMouse(const Input& input) {
    Vec2 at = input.mousePosition();
    Pointer& p = PointerFor(kMousePointerId, at);
    bool wentDown = input.GetMouseButtonDown(), wentUp = input.GetMouseButtonUp();
    if (wentDown && wentUp) {
        // Both within one frame: the held state tells which came last.
        bool held = input.GetMouseButton();
        // Held at the end means up, then down: the old press is released before the new one
        // starts. Not held means a whole press and release, done in that order.
        Step(p, at, !held, held);
        Step(p, at, held, !held);
        return;
    }
    Step(p, at, wentDown, wentUp);
}

void UiEventSystem::ProcessTouches(const Input& input) {
    std::set<int> seen;
    for (const TouchPoint& t : input.touches()) {
        seen.insert(t.fingerId);
        // A touch is known only once it has been pressed, so its first report makes the press
        // whatever its phase.
        bool known = pointers_.count(t.fingerId) && pointers_[t.fingerId].down;
        Pointer& p = PointerFor(t.fingerId, t.position);
        bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A touch first seen ending went down and up within one frame.
        Step(p, t.position, !known, ending, t.phase == TouchPhase::Canceled);
        if (ending) pointers_.erase(t.fingerId);
    }
    // Touches that vanished without an end (focus lost) are cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& p = it->second;
        // Finger ids start at 0, so this passes over the mouse and the scripted pointers.
        if (p.id >= 0 && !seen.count(p.id)) {
            Step(p, p.position, false, true, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void UiEventSystem::Step(Pointer& p, Vec2 position, bool goDown, bool goUp, bool cancelled) {
    p.delta = position - p.position;
    p.position = position;
    GameObject* hit = TopmostHit(position);
    // Hover comes first so that enter precedes down. Drag comes before release so that the last
    // movement can still pass the threshold and rule out a click.
    if (p.hovers || p.down || goDown) Hover(p, hit);
    if (goDown) Press(p, hit);
    if (p.down) Drag(p);
    if (goUp && p.down) {
        Release(p, hit, cancelled);
        // A pointer that does not hover leaves everything it had entered once it is lifted.
        if (!p.hovers) Hover(p, nullptr);
    }
}

PointerEvent UiEventSystem::EventOf(const Pointer& p) const {
    return {p.id, p.position, p.pressPosition, p.delta, p.pressed.get(), p.current.get(), p.dragging};
}

void UiEventSystem::Hover(Pointer& p, GameObject* hit) {
    p.current = Ref<GameObject>(hit);
    if (hit && !p.entered.empty() && p.entered.front().get() == hit) return;
    auto next = ChainOf(hit);
    PointerEvent e = EventOf(p);
    auto previous = std::move(p.entered);
    // Stored before the handlers run. Moving from one button to another in the same panel sends
    // exit to the first and enter to the second; the panel is in both chains and gets neither.
    p.entered = next;
    for (auto& r : previous)
        if (GameObject* o = r.get(); o && !ChainHolds(next, o))
            SendToHandlers<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    for (auto& r : next)
        if (GameObject* o = r.get(); o && !ChainHolds(previous, o))
            SendToHandlers<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void UiEventSystem::Press(Pointer& p, GameObject* hit) {
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    p.pressPosition = p.position;
    p.pressed = Ref<GameObject>(hit);
    GameObject* downHandler = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    p.clickHandler = Ref<GameObject>(clickHandler);
    p.dragHandler = Ref<GameObject>(FindHandler<IDragHandler>(hit));
    // A click handler is preferred over a down handler; pressing where there is neither clears the
    // selection.
    selected_ = Ref<GameObject>(clickHandler ? clickHandler : downHandler);
    PointerEvent e = EventOf(p);
    SendToHandlers<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiEventSystem::Drag(Pointer& p) {
    // The handler was fixed at the press, so a drag goes on after the pointer leaves the element.
    GameObject* handler = p.dragHandler.get();
    if (!handler) return;
    if (!p.dragging) {
        Vec2 moved = p.position - p.pressPosition;
        // Measured from the press position, so slow movement adds up over several frames until it
        // counts as a drag.
        if (moved.Length() < dragThreshold) return;
        p.dragging = true;
        p.eligibleForClick = false;
        PointerEvent e = EventOf(p);
        SendToHandlers<IBeginDragHandler>(handler, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    // A pointer at rest sends no drag event. The handler is asked for again because OnBeginDrag
    // may have removed it.
    if (p.delta == Vec2{} || !p.dragHandler.get()) return;
    PointerEvent e = EventOf(p);
    SendToHandlers<IDragHandler>(handler, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiEventSystem::Release(Pointer& p, GameObject* hit, bool cancelled) {
    // Built before the state is reset, so the handlers still see the pressed object and whether a
    // drag was running.
    PointerEvent e = EventOf(p);
    SendToHandlers<IPointerUpHandler>(FindHandler<IPointerUpHandler>(p.pressed.get()),
                                      [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Handlers are compared, not the elements hit: pressing a button's label and releasing on its
    // icon is still a click on the button.
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    if (!cancelled && p.eligibleForClick && clickHandler && clickHandler == p.clickHandler.get())
        SendToHandlers<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (p.dragging) SendToHandlers<IEndDragHandler>(p.dragHandler.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared only after the up, click and end-drag events, which still read these fields.
    p.down = p.dragging = p.eligibleForClick = false;
    p.pressed.reset();
    p.clickHandler.reset();
    p.dragHandler.reset();
}

}  // namespace rumbler
