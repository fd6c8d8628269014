/*
 * Enters a joint into the physics world when it is enabled and takes it out when it is disabled,
 * skipping the removal if the engine has no physics system.
 */
#include "platform/physics/joint.h"

#include "platform/app/engine.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics_system.h"

namespace rumbler {

bool Joint::connected() const {
    return record_ && record_->native;
}

void Joint::OnEnable() {
    PhysicsSystem::Get().world().AddJoint(*this);
}

void Joint::OnDisable() {
    if (auto* system = Engine::Current().FindSystem<PhysicsSystem>()) system->world().RemoveJoint(*this);
}

}  // namespace rumbler
