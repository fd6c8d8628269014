#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's video layer: its component types and hooks.
void RegisterVideoLayer() {
    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterDisplay);
}

}  // namespace rumbler
