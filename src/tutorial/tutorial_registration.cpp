#include "platform/objects/layer_registration.h"

namespace rumbler {

// Dialogue, help and the tutorial drive.
void RegisterTutorialLayer() {
    // Nothing yet: add each component or service here, one RUMBLER_REGISTER line.
}

}  // namespace rumbler
