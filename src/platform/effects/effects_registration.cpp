#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's effects layer: its component types and hooks.
void RegisterEffectsLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterRain);
    RUMBLER_REGISTER(RegisterRainLook);
}

}  // namespace rumbler
