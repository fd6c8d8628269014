#include "platform/objects/layer_registration.h"

namespace rumbler {

// Dialogue, help and the tutorial drive.
void RegisterTutorialLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterHelpPlane);
    RUMBLER_REGISTER(RegisterTalkTextAnim);
    RUMBLER_REGISTER(RegisterTalkTip);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterTutorialStateDump);
}

}  // namespace rumbler
