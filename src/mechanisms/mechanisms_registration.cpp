#include "platform/objects/layer_registration.h"

namespace rumbler {

// The level's mechanisms.
void RegisterMechanismsLayer() {
    // Nothing yet: add each component or service here, one RUMBLER_REGISTER line.
}

}  // namespace rumbler
