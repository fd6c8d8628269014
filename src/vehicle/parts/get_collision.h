#pragma once
#include <functional>

#include "platform/objects/component.h"

namespace rumbler {

// Relays its object's collision contacts to three replaceable callbacks.
class GetCollision : public Component {
  public:
    using Callback = std::function<void(const Collision&)>;
    Callback enter = [](const Collision&) {};
    Callback stay = [](const Collision&) {};  // every physics step of a contact
    Callback exit = [](const Collision&) {};

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace rumbler
