#include "platform/objects/layer_registration.h"

namespace rumbler {

// Dialogue, help, the opening and the tutorial drive.
void RegisterTutorialLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterHelpPlane);
    RUMBLER_REGISTER(RegisterRideAlong);
    RUMBLER_REGISTER(RegisterStartGame);
    RUMBLER_REGISTER(RegisterStartStory);
    RUMBLER_REGISTER(RegisterStartTeachHandAnim);
    RUMBLER_REGISTER(RegisterStartTeachHouse);
    RUMBLER_REGISTER(RegisterStartTeachPlane);
    RUMBLER_REGISTER(RegisterTalkTextAnim);
    RUMBLER_REGISTER(RegisterTalkTip);
    RUMBLER_REGISTER(RegisterTeachGameCanvasController);
    RUMBLER_REGISTER(RegisterTeachGameController);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterTutorialStateDump);
}

}  // namespace rumbler
