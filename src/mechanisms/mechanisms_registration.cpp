#include "platform/objects/layer_registration.h"

namespace rumbler {

// The level's mechanisms.
void RegisterMechanismsLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterCarryProbe);
    RUMBLER_REGISTER(RegisterCmdEditor);
    RUMBLER_REGISTER(RegisterConsignCar);
    RUMBLER_REGISTER(RegisterCosnsignBarrier);
    RUMBLER_REGISTER(RegisterEditorController);
    RUMBLER_REGISTER(RegisterFollowRope);
    RUMBLER_REGISTER(RegisterNewRopeEnd);
    RUMBLER_REGISTER(RegisterOverheadBridge);
    RUMBLER_REGISTER(RegisterOverheadDoor);
    RUMBLER_REGISTER(RegisterSanctuary);
    RUMBLER_REGISTER(RegisterTractionBridge);
    RUMBLER_REGISTER(RegistermeshScript);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterMechanismsStateDump);
}

}  // namespace rumbler
