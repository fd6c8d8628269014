#pragma once
#include "platform/math/vec.h"

namespace rumbler {

class GameObject;

// Pointer ids: the mouse, touches by finger id (0 and up), script taps below kScriptPointerBase.
constexpr int kMousePointerId = -1;
constexpr int kScriptPointerBase = -2;

// What a pointer handler is told. Positions are screen pixels, origin bottom-left.
struct PointerEvent {
    int pointerId = kMousePointerId;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // movement since the previous frame
    // The topmost element hit when the pointer went down (nullptr when up or pressed on nothing).
    GameObject* pressedObject = nullptr;
    // The topmost element under the pointer now.
    GameObject* currentObject = nullptr;
    bool dragging = false;
};

// Mix-ins for components. An event goes to the nearest object, from the element hit upwards,
// that has an active, enabled component implementing the handler; every such component on that
// object receives it. Enter and exit go to each object the pointer enters or leaves.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
// Sent to the handler above the element that was pressed, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
// Sent on release when the click handler under the pointer is the one it was pressed on and no
// drag started in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& e) = 0;
};
// Drags go to the nearest IDragHandler above the pressed element, once the pointer has moved
// farther than the event system's drag threshold.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace rumbler
