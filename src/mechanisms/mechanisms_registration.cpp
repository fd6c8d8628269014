#include "platform/objects/layer_registration.h"

namespace rumbler {

// The level's mechanisms.
void RegisterMechanismsLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterCmdEditor);
    RUMBLER_REGISTER(RegisterEditorController);
}

}  // namespace rumbler
