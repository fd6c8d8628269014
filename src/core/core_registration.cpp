#include "platform/objects/layer_registration.h"

namespace rumbler {

// The game's core services.
void RegisterCoreLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterAdShowManager);
    RUMBLER_REGISTER(RegisterAudioManager);
    RUMBLER_REGISTER(RegisterSceneChangeManager);
    RUMBLER_REGISTER(RegisterUnitManager);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterAdServices);
    RUMBLER_REGISTER(RegisterEventBusService);
    RUMBLER_REGISTER(RegisterSceneFlow);
    RUMBLER_REGISTER(RegisterSceneServices);
    RUMBLER_REGISTER(RegisterChosenNodeOption);
    RUMBLER_REGISTER(RegisterGameStateDump);
    RUMBLER_REGISTER(RegisterSavingNotice);
    RUMBLER_REGISTER(RegisterSettingsService);
}

}  // namespace rumbler
