#pragma once
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class HousePlane;
class SelectTips;
class SelectTools;

// The garage's palette: the tabs ("Tips") and one group of items per tab ("Tools"), with the
// painting buttons shown on the paint tab only.
class SelectPlane : public Component {
  public:
    static constexpr int kPaintTab = 0, kCollectibleTab = 1, kVariantTab = 2;  // the tabs, in order
    int openCar = 0;                                                           // the chosen vehicle variant
    HousePlane* housePlane = nullptr;
    std::vector<Ref<SelectTips>> selectTips;
    std::vector<Ref<GameObject>> selectToolParent;                    // group object per tab
    std::vector<std::vector<Ref<rumbler::SelectTools>>> selectTools;  // items per group
    Ref<CanvasButton> revocation;
    Ref<CanvasButton> clearAll;
    Ref<CanvasButton> saveGraffiti;
    bool isInit = false;

    void Init(HousePlane& owner);
    void SelectTip(int number);
    void SelectTools(int team, int number, rumbler::SelectTools& tool);
    void HandDownTools(int team, int number, rumbler::SelectTools& tool);
    void ChangeCarOpen(int car) { openCar = car; }
    // Shows each collectible item only while some are owned, with its count.
    void SetMatterUsing();
};

}  // namespace rumbler
