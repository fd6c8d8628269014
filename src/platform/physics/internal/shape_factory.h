#pragma once
#include <string_view>
#include <vector>

#include "platform/physics/collider_shape.h"
#include "platform/physics/internal/records.h"

namespace rumbler {

// Makes the fixtures for one outline piece already in the body's frame and scaled. Pieces the
// native shapes would reject (too few or too close points, no area) are skipped with a warning
// naming `where`, instead of tripping Box2D's assertions.
void AddFixtures(b2Body& body, const ColliderShape& piece, const b2FixtureDef& base, std::vector<b2Fixture*>& out,
                 std::string_view where);

}  // namespace rumbler
