#pragma once

namespace rumbler {

class Collider;
class DriveController;

// The vehicle's drive a collider belongs to (through its body, so loose wheels and carried
// things do not count), or nullptr.
DriveController* VehicleOf(const Collider& collider);

}  // namespace rumbler
