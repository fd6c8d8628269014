#pragma once
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/math/vec.h"
#include "platform/objects/component.h"

namespace rumbler {

// A screen-space overlay interface: the object carrying it is the root of a tree of rect
// transforms laid out over the whole screen and painted over the world. Canvases paint in
// ascending sortingOrder (equal orders in scene order), so a higher order lies on top.
class Canvas : public Component {
  public:
    int sortingOrder = 0;

    // Pixels per canvas unit: from the CanvasScaler on the same object, else 1.
    float ScaleFactor() const;
    // The screen in pixels that the canvas covers.
    static Vec2 ScreenSize();
    // The screen in canvas units.
    Vec2 Size() const { return ScreenSize() / ScaleFactor(); }
    // The canvas that owns `object`'s interface: the outermost Canvas above or on it.
    static Canvas* RootCanvasOf(const GameObject& object);

    void Awake() override;
    void OnDestroy() override;
};

// Every canvas of the engine in creation order, so painting and pointer hits need not walk the
// whole world each frame to find the few canvases.
class CanvasList : public EngineSystem {
  public:
    std::vector<Canvas*> all;
};

}  // namespace rumbler
