/*
 * Collects an object's colliders as Refs and switches them together; each Ref is tested first, so
 * a collider gone since gathering is skipped.
 */
#include "vehicle/parts/collider_list.h"

#include "platform/objects/game_object.h"

namespace rumbler {

ColliderList GatherColliders(const GameObject& object) {
    ColliderList out;
    for (Collider* c : object.GetComponents<Collider>()) out.emplace_back(c);
    return out;
}

void SetCollidersEnabled(const ColliderList& colliders, bool on) {
    for (const auto& c : colliders)
        if (Collider* collider = c.get()) collider->SetEnabled(on);
}

}  // namespace rumbler
