#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's render layer: its component types and hooks.
void RegisterRenderLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterCamera);
    RUMBLER_REGISTER(RegisterLineRenderer);
    RUMBLER_REGISTER(RegisterMeshRenderer);
    RUMBLER_REGISTER(RegisterParticleSystem);
    RUMBLER_REGISTER(RegisterScreenTint);
    RUMBLER_REGISTER(RegisterSortingOffset);
    RUMBLER_REGISTER(RegisterSpriteMask);
    RUMBLER_REGISTER(RegisterSpriteRenderer);
    RUMBLER_REGISTER(RegisterWorldText);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterEngineTestScene);
}

}  // namespace rumbler
