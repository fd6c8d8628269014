#pragma once
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class LevelBtn;
class MenuController;
class RectTransform;

// The map plane of the garage scene: the 45 node buttons on one scrolling picture, the way back
// to the garage and the go button.
class MapPlane : public Component {
  public:
    MenuController* menuController = nullptr;
    Ref<RectTransform> map;  // "Scroll View/Viewport/Map": the scrolling content
    Ref<CanvasButton> gotoHouse;
    Ref<CanvasButton> gotoGame;
    std::vector<Ref<LevelBtn>> levelBtns;  // in map order
    bool isInit = false;

    void Init(MenuController& owner);
    void SetGame(int id, int setNumber, LevelBtn& levelBtn);
    // Scrolls the map to (pos.x, 0), kept within the map's scroll limit.
    void SetMapPos(Vec2 pos);
};

}  // namespace rumbler
