#pragma once
#include <functional>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class RectTransform;

// The collectible picture that follows the pointer while the player drags it from the palette
// onto one of the vehicle's hooks. Its children are the collectibles' pictures, one per
// collectible number; the shown one is being dragged.
class DragMatter : public Component {
  public:
    Ref<RectTransform> mainRect;    // its own rectangle
    Ref<RectTransform> canvasRect;  // the rectangle the hooks lie in (its parent's)
    Vec2 pos;                       // the pointer in canvasRect's coordinates
    bool isSelect = false;          // following the pointer
    // Called when the pointer is let go, with the picture and where it was let go.
    std::function<void(DragMatter&, Vec2)> onDragEnd = [](DragMatter&, Vec2) {};

    void Start() override;
    void Update() override;
    // Stops following and reports where the picture is now, as a release there would.
    void EndDrag();

  private:
    void FindRects();
    void Follow();
};

}  // namespace rumbler
