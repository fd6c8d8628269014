/*
 * Runs one registration function per layer, the engine's before the game's, so a game layer
 * registers after the engine layers it builds on.
 */
#include "game/register_layers.h"

#include "platform/objects/layer_registration.h"

namespace rumbler {

void RegisterLayers() {
    static bool registered = false;
    if (registered) return;
    // Set before the first layer registers, so a nested call made during registration returns at
    // once instead of running the list again.
    registered = true;
    // The engine, in its layer order (the folders below them register nothing).
    RUMBLER_REGISTER(RegisterRenderLayer);
    RUMBLER_REGISTER(RegisterSceneLayer);
    RUMBLER_REGISTER(RegisterUiLayer);
    RUMBLER_REGISTER(RegisterAnimLayer);
    RUMBLER_REGISTER(RegisterAudioLayer);
    RUMBLER_REGISTER(RegisterEffectsLayer);
    RUMBLER_REGISTER(RegisterPhysicsLayer);
    RUMBLER_REGISTER(RegisterVideoLayer);
    // The game.
    RUMBLER_REGISTER(RegisterCoreLayer);
    RUMBLER_REGISTER(RegisterSharedLayer);
    RUMBLER_REGISTER(RegisterVehicleLayer);
    RUMBLER_REGISTER(RegisterLevelLayer);
    RUMBLER_REGISTER(RegisterMechanismsLayer);
    RUMBLER_REGISTER(RegisterTutorialLayer);
    RUMBLER_REGISTER(RegisterGarageLayer);
}

}  // namespace rumbler
