#pragma once
#include "platform/objects/component.h"

namespace rumbler {

class HousePlane;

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
