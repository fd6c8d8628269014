#pragma once

#include "platform/objects/component.h"

namespace rumbler {

class Collider;
class GameObject;
class IPlayerTake;

// Whoever carries things (the driver). Carried things reach their carrier through this, so they
// sit below the vehicle that implements it.
class ItemCarrier : public Component {
  public:
    // The object carried things become children of, or nullptr.
    virtual GameObject* Hand() const = 0;
    // A thing offers itself for the next grab, or withdraws the offer.
    virtual void SetMatter(IPlayerTake* take) = 0;
    virtual void RemoveMatter(IPlayerTake* take) = 0;
};

// The carrier a collider belongs to (through its body, so things it carries do not count), or
// nullptr.
ItemCarrier* CarrierOf(const Collider& collider);

}  // namespace rumbler
