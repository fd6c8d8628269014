#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class SelectPlane;

// One tab of the garage's palette.
class SelectTips : public Component {
  public:
    SelectPlane* selectPlane = nullptr;
    Ref<GameObject> mainSelect;  // "select": the tab's highlight
    Ref<CanvasButton> button;
    int number = 0;
    bool isInit = false;

    void Init(SelectPlane& owner, int tab);
    void OpenSelect();
    void CloseSelect();
};

}  // namespace rumbler
