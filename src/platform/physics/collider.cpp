/*
 * Ties a collider's enable and disable callbacks to the physics world of the running engine.
 */
#include "platform/physics/collider.h"

#include "platform/app/engine.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics_system.h"

namespace rumbler {

Rigidbody* Collider::attachedRigidbody() const {
    auto* system = Engine::Current().FindSystem<PhysicsSystem>();
    // A collider outside the simulation has no record, so it has no body to look up.
    if (!system || !record_) return nullptr;
    system->world().FlushPending();
    return system->world().RigidbodyOf(*record_);
}

void Collider::Refresh() {
    if (auto* system = Engine::Current().FindSystem<PhysicsSystem>()) system->world().RefreshCollider(*this);
}

void Collider::OnEnable() {
    PhysicsSystem::Get().world().AddCollider(*this);
}

void Collider::OnDisable() {
    // The system may be absent, and then there is no world to leave.
    if (auto* system = Engine::Current().FindSystem<PhysicsSystem>()) system->world().RemoveCollider(*this);
}

}  // namespace rumbler
