#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's anim layer: its component types and hooks.
void RegisterAnimLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterAnimator);
    RUMBLER_REGISTER(RegisterArmature);
}

}  // namespace rumbler
