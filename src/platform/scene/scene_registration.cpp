#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's scene layer: its component types and hooks.
void RegisterSceneLayer() {
    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterSceneAppHooks);
}

}  // namespace rumbler
