#pragma once
#include "core/state/progress_records.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class MapPlane;
class Text;

// One node of the map: locked, open, or done with its content level as a number, the machine
// repaired there, and the driver's head while it is the node chosen last. Its state is read once,
// when the map is set up.
class LevelBtn : public Component {
  public:
    MapPlane* mapPlane = nullptr;  // owner, set before Init
    int id = 0;                    // map node, 1-based
    bool isInit = false;
    LevelProperty level;  // the node's record as it was when the map opened
    Ref<Text> setNumber;  // "Text": the content level
    Ref<GameObject> isLock;
    Ref<GameObject> isDone;
    Ref<GameObject> getPlayer;  // "Anim": the head marker
    Ref<CanvasButton> btn;
    Ref<GameObject> machine;  // "Machine": one child per machine variant

    void Init(MapPlane& owner, int nodeId);
    void Init();
    void OpenHeadAnim();

  private:
    void PopIn();
    static void GrowWhenShown(Ref<GameObject> self);
    void Choose();
};

}  // namespace rumbler
