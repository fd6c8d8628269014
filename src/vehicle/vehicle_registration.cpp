#include "platform/objects/layer_registration.h"

namespace rumbler {

// The vehicle, its driver and devices.
void RegisterVehicleLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterBrakeDevice);
    RUMBLER_REGISTER(RegisterCarController);
    RUMBLER_REGISTER(RegisterCloseColliderInCar);
    RUMBLER_REGISTER(RegisterDeviceBtn);
    RUMBLER_REGISTER(RegisterDeviceTools);
    RUMBLER_REGISTER(RegisterDisasterDevice);
    RUMBLER_REGISTER(RegisterDriveController);
    RUMBLER_REGISTER(RegisterFuelDevice);
    RUMBLER_REGISTER(RegisterGatherDevice);
    RUMBLER_REGISTER(RegisterGetCarPaint);
    RUMBLER_REGISTER(RegisterGetCarSpeed);
    RUMBLER_REGISTER(RegisterGetCollision);
    RUMBLER_REGISTER(RegisterGetDeviceTools);
    RUMBLER_REGISTER(RegisterGetTag);
    RUMBLER_REGISTER(RegisterGetWheelTrigger);
    RUMBLER_REGISTER(RegisterLadder);
    RUMBLER_REGISTER(RegisterOpenColliderInCar);
    RUMBLER_REGISTER(RegisterPlayerController);
    RUMBLER_REGISTER(RegisterPowerDevice);
    RUMBLER_REGISTER(RegisterPressureDevice);
    RUMBLER_REGISTER(RegisterSailDevice);
    RUMBLER_REGISTER(RegisterStoveFire);
    RUMBLER_REGISTER(RegisterTractionDevice);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterVehicleStateDump);
}

}  // namespace rumbler
