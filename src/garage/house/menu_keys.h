#pragma once
#include "platform/objects/component.h"

namespace rumbler {

class HousePlane;
class MapPlane;
class MenuController;
class SelectTools;

// The garage and the map with the keyboard alone. In the garage: Left and Right change the tab,
// Up and Down the chosen item of the tab, Enter opens the map. On the collectibles tab Space hangs
// the chosen item on the first empty hook and Backspace takes the last hung item off again. On the
// map: Left and Right choose the previous or next open node (the map follows it), Enter starts the
// chosen node, Escape goes back to the garage; the focus ring starts on the node to play next.
// Each key does what the matching button does.
class MenuKeys : public Component {
  public:
    void Update() override;

  private:
    int tab_ = 1;  // the garage opens on the collectibles tab
    int item_ = 0;
    bool goShown_ = false;  // the map's go button showed in the last frame

    void GarageKeys(MenuController& menu);
    void MapKeys(MenuController& menu);
    void RingTheWayOn(MapPlane& map);
    void HangingKeys(HousePlane& house, SelectTools& chosen);
};

}  // namespace rumbler
