#pragma once
#include <string>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CanvasButton;
class Image;
class SelectPlane;
class Text;

// One item of the garage's palette: a colour, a collected item with its count, or a vehicle
// variant. An item can be kept locked until a rewarded ad has been watched; with no ad service
// every item is simply available.
class SelectTools : public Component {
  public:
    std::string adsName;  // scene field: the key that records the ad unlock; empty for a free item
    int mainTeam = 0;     // group
    int number = 0;       // index in the group
    SelectPlane* selectPlane = nullptr;
    Ref<Text> text;              // "Text": a collected item's count
    Ref<GameObject> needAds;     // "needAds": the badge of a locked item
    Ref<GameObject> isLock;      // "lock"
    Ref<Text> lockText;          // "lock/lockText"
    Ref<GameObject> mainSelect;  // "select": the highlight
    Ref<CanvasButton> button;
    bool isInit = false;

    void Init(SelectPlane& owner, int team, int index);
    void SetText(const std::string& value);
    int GetText() const;
    void WatchVideoUnLock();
    void OpenSelect();
    void CloseSelect();

  private:
    void LookUpParts();
    void Select();
    void UnlockByAd();
};

}  // namespace rumbler
