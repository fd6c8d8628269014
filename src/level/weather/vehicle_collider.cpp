/*
 * Resolves a collider to the drive on the object that owns its rigidbody; a collider without a
 * body is looked up on its own object.
 */
#include "level/weather/vehicle_collider.h"

#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {

DriveController* VehicleOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    const GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return owner.GetComponent<DriveController>();
}

}  // namespace rumbler
