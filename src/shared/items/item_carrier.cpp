/*
 * Finds a collider's carrier on the object of its rigid body, or on the collider's own object
 * without one.
 */
#include "shared/items/item_carrier.h"

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace rumbler {

ItemCarrier* CarrierOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    const GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return owner.GetComponent<ItemCarrier>();
}

}  // namespace rumbler
