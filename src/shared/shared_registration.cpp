#include "platform/objects/layer_registration.h"

namespace rumbler {

// The game's shared pieces: carried items, the traction hook, trigger relays, canvas controls.
void RegisterSharedLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterCanvasButton);
    RUMBLER_REGISTER(RegisterChangeCnOrEn);
    RUMBLER_REGISTER(RegisterGetCollectible);
    RUMBLER_REGISTER(RegisterGetTrigger);
    RUMBLER_REGISTER(RegisterMainButton);
    RUMBLER_REGISTER(RegisterMainDrag);
    RUMBLER_REGISTER(RegisterMatterPos);
    RUMBLER_REGISTER(RegisterScreenAudoChange);
    RUMBLER_REGISTER(RegisterSetFixedScale);
    RUMBLER_REGISTER(RegisterSettingsButton);
    RUMBLER_REGISTER(RegisterSettingsPlane);
    RUMBLER_REGISTER(RegisterSetLinePos);
    RUMBLER_REGISTER(RegisterShackle);
    RUMBLER_REGISTER(RegisterTakeMatter);
    RUMBLER_REGISTER(RegisterTractionTools);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterSettingsStateDump);
}

}  // namespace rumbler
