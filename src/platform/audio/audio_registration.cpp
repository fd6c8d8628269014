#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's audio layer: its component types and hooks.
void RegisterAudioLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterAudioListener);
    RUMBLER_REGISTER(RegisterAudioSource);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterSoundCheckScene);
}

}  // namespace rumbler
