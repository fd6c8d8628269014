#include "platform/objects/layer_registration.h"

namespace rumbler {

// The garage hub and the map.
void RegisterGarageLayer() {
    // Nothing yet: add each component or service here, one RUMBLER_REGISTER line.
}

}  // namespace rumbler
