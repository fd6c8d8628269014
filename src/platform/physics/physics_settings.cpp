/*
 * Stores the layer matrix as one 32-bit row per layer and writes each pair into both rows, so
 * LayerCollides answers the same for either argument order; layers outside 0 to 31 change nothing
 * and never collide.
 */
#include "platform/physics/physics_settings.h"

namespace rumbler {

namespace {
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}
}  // namespace

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    } else {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    }
    ++matrixVersion_;
}

bool PhysicsSettings::LayerCollides(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (rows_[a] >> b) & 1u;
}

}  // namespace rumbler
