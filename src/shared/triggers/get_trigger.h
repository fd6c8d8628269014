#pragma once
#include <functional>

#include "platform/objects/component.h"

namespace rumbler {

// Relays its object's trigger contacts to three replaceable callbacks. The defaults are set at
// construction, so an owner may replace them at any time, also before the first frame.
class GetTrigger : public Component {
  public:
    using Callback = std::function<void(Collider&)>;
    // Raised on every physics step some collider stays inside; lowered when any collider leaves.
    bool isTrigger = false;
    Callback enter = [](Collider&) {};
    Callback stay = [](Collider&) {};  // every physics step
    Callback exit = [](Collider&) {};

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace rumbler
