#pragma once
#include "platform/objects/component.h"

namespace rumbler {

class GameObject;
class HousePlane;

// Hides the parts of `cutAway` that belong to devices not unlocked yet (a missing part is skipped).
void HideLockedDevices(GameObject& cutAway);

// The vehicle's cut-away in the garage: shows only the devices already unlocked.
class ShowCarInsidePlane : public Component {
  public:
    HousePlane* housePlane = nullptr;
    bool isInit = false;

    void Init(HousePlane& owner);
    // Shows or hides the outer shell of the collection room.
    void ShowGather(bool show);
};

}  // namespace rumbler
