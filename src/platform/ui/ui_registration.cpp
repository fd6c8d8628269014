#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's ui layer: its component types and hooks.
void RegisterUiLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterCanvas);
    RUMBLER_REGISTER(RegisterCanvasGroup);
    RUMBLER_REGISTER(RegisterCanvasScaler);
    RUMBLER_REGISTER(RegisterGraphicRaycaster);
    RUMBLER_REGISTER(RegisterImage);
    RUMBLER_REGISTER(RegisterInputField);
    RUMBLER_REGISTER(RegisterMask);
    RUMBLER_REGISTER(RegisterRawImage);
    RUMBLER_REGISTER(RegisterRectMask);
    RUMBLER_REGISTER(RegisterRectTransform);
    RUMBLER_REGISTER(RegisterScrollRect);
    RUMBLER_REGISTER(RegisterSlider);
    RUMBLER_REGISTER(RegisterText);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterUiInstall);
}

}  // namespace rumbler
