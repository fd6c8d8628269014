#pragma once
#include <vector>

#include "platform/objects/ref.h"
#include "platform/physics/collider.h"

namespace rumbler {

class GameObject;

using ColliderList = std::vector<Ref<Collider>>;

// Every collider on `object` itself (not its children).
ColliderList GatherColliders(const GameObject& object);
// Switches each still-living collider of the list on or off.
void SetCollidersEnabled(const ColliderList& colliders, bool on);

}  // namespace rumbler
