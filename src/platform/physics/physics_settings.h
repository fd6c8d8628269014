#pragma once
#include <cstdint>

#include "platform/math/vec.h"

namespace rumbler {

// Every layer bit set: the default mask of ray casts and overlap queries.
constexpr uint32_t kAllLayers = 0xffffffffu;

// World-wide physics tunables and the 32 × 32 layer collision matrix. Changes take effect on the
// next physics step (pairs are filtered again when the matrix changes).
struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};     // world units per second squared
    int velocityIterations = 8;  // solver passes per step
    int positionIterations = 3;

    void SetLayerCollision(int a, int b, bool collide);
    bool LayerCollides(int a, int b) const;
    // Bumped by every matrix change, so the system knows when to filter pairs again.
    uint64_t matrixVersion() const { return matrixVersion_; }

  private:
    uint32_t rows_[32] = {kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
                          kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
                          kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
                          kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers, kAllLayers,
                          kAllLayers, kAllLayers, kAllLayers, kAllLayers};
    uint64_t matrixVersion_ = 0;
};

}  // namespace rumbler
