#include "platform/objects/layer_registration.h"

namespace rumbler {

// The driving level: flow, HUD, camera, weather.
void RegisterLevelLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterCameraBackdrop);
    RUMBLER_REGISTER(RegisterCameraController);
    RUMBLER_REGISTER(RegisterGameCanvasController);
    RUMBLER_REGISTER(RegisterGameController);
    RUMBLER_REGISTER(RegisterGameEndDevice);
    RUMBLER_REGISTER(RegisterGameEndKey);
    RUMBLER_REGISTER(RegisterGetMatterReturn);
    RUMBLER_REGISTER(RegisterHintArrow);
    RUMBLER_REGISTER(RegisterLightningTrigger);
    RUMBLER_REGISTER(RegisterParallaxLayer);
    RUMBLER_REGISTER(RegisterRainTrigger);
    RUMBLER_REGISTER(RegisterTouchTablet);
    RUMBLER_REGISTER(RegisterWindTrigger);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterLevelFiles);
    RUMBLER_REGISTER(RegisterLevelMapOption);
    RUMBLER_REGISTER(RegisterLevelStateDump);
}

}  // namespace rumbler
