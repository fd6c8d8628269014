#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/pointer_event.h"

namespace rumbler {

class RectTransform;

// A drag handle: moves its own rectangle with the pointer from a press to the release, which
// makes the drop point the new rest position. Locked (isEnd) or switched off (closeDrag), it
// ignores presses and releases.
class MainDrag : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool isEnd = false;
    bool isSelect = false;  // a drag is in progress
    bool closeDrag = false;
    Vec2 lastPos;  // the pointer at the press, reference canvas units
    Ref<RectTransform> mainRect;
    Vec2 mainStarRectPos;           // rest anchored position
    Ref<RectTransform> targetRect;  // a drop target for callers; not read here
    std::function<void(MainDrag&)> onDragBegin = [](MainDrag&) {};
    std::function<void(MainDrag&, Vec2)> onDragAlways = [](MainDrag&, Vec2) {};  // every frame of a drag
    std::function<void(MainDrag&, Vec2)> onDragEnd = [](MainDrag&, Vec2) {};

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    // Back to the rest position.
    void Back();
    // A new rest position, moved to at once.
    void SetPos(Vec2 pos);
    void SetEnd(bool end) { isEnd = end; }
    // Moves there and locks the handle.
    void SetEndPos(Vec2 pos);
    void SetSelect(bool select) { isSelect = select; }

  private:
    bool captured_ = false;

    // The rectangle and its rest position, taken on the first frame or at first use before it.
    RectTransform& Rect();
    bool IgnoresPointer() const { return isEnd || closeDrag; }
};

}  // namespace rumbler
