/*
 * Fetches contact points on demand: the first request runs the fill callback, later ones reuse its
 * result.
 */
#include "platform/physics/collision.h"

#include "platform/physics/collider.h"

namespace rumbler {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

const std::vector<ContactPoint>& Collision::contacts() const {
    if (!pointsReady_) {
        pointsReady_ = true;
        points_.clear();
        if (source_.fill) source_.fill(source_.pair, source_.self, points_);
    }
    return points_;
}

void Collision::SetPointSource(PointSource source) {
    source_ = source;
    // Without a fill function the list counts as ready and is emptied.
    pointsReady_ = source.fill == nullptr;
    if (pointsReady_) points_.clear();
}

}  // namespace rumbler
