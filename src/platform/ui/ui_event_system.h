#pragma once
#include <map>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/math/vec.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class GameObject;
class Input;
class World;

// Turns the frame's pointers into UI events, right after input: the mouse (on a desktop), every
// touch and the synthetic pointers of script taps. Each pointer raycasts the canvases once per
// step and sends enter/exit, down, drag, up and click to the handlers (see pointer_event.h).
// The mouse hovers; a touch or a script pointer enters on down and exits on up.
class UiEventSystem : public EngineSystem {
  public:
    // Pixels a pressed pointer must move before a drag begins (and the click is off).
    float dragThreshold = 10;

    void BeginFrame() override;
    void BeforeSceneUnload() override;

    // A synthetic pointer going down or up at a screen point, applied at the next BeginFrame in
    // the order queued.
    void QueueSyntheticPointer(int pointerId, Vec2 screenPixel, bool down);
    // The handler object of the last press (its click handler, else its down handler); nullptr
    // after a press on nothing. Input fields keep focus only while this is theirs.
    GameObject* selectedObject() const { return selected_.get(); }
    void SetSelectedObject(GameObject* object) { selected_ = Ref<GameObject>(object); }
    // Whether a pointer is over an element that takes pointers (game code ignores such presses).
    bool IsPointerOverElement(int pointerId) const;

  private:
    struct Pointer {
        int id = kMousePointerId;
        bool hovers = false;  // the mouse: enter/exit follow it while up
        Vec2 position, delta, pressPosition;
        bool down = false, dragging = false, eligibleForClick = false;
        Ref<GameObject> current, pressed, clickHandler, dragHandler;
        std::vector<Ref<GameObject>> entered;  // the hit element and its ancestors
    };
    struct Synthetic {
        int id;
        Vec2 position;
        bool down;
    };
    std::map<int, Pointer> pointers_;
    std::vector<Synthetic> queue_;
    Ref<GameObject> selected_;

    void ProcessMouse(const Input& input);
    void ProcessTouches(const Input& input);
    void ProcessSynthetic();
    Pointer& PointerFor(int id, Vec2 position);
    // One step of a pointer: move to `position`, then go down and/or up.
    void Step(Pointer& p, Vec2 position, bool goDown, bool goUp, bool cancelled = false);
    void Hover(Pointer& p, GameObject* hit);
    void Press(Pointer& p, GameObject* hit);
    void Drag(Pointer& p);
    void Release(Pointer& p, GameObject* hit, bool cancelled);
    PointerEvent EventOf(const Pointer& p) const;
};

}  // namespace rumbler
