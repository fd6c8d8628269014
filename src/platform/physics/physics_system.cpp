#include "platform/physics/physics_system.h"

#include "platform/app/engine.h"
#include "platform/physics/internal/physics_world.h"

namespace rumbler {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>(settings)) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() { return Engine::Current().System<PhysicsSystem>(); }

std::vector<RaycastHit> PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                               bool hitTriggers) {
    return world_->Raycast(origin, direction, distance, layerMask, hitTriggers);
}

std::optional<RaycastHit> PhysicsSystem::RaycastFirst(Vec2 origin, Vec2 direction, float distance,
                                                      uint32_t layerMask, bool hitTriggers) {
    auto hits = Raycast(origin, direction, distance, layerMask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsSystem::OverlapPoint(Vec2 point, uint32_t layerMask) {
    b2CircleShape probe;
    probe.m_radius = 0;
    b2Transform xf;
    xf.Set(ToB2(point), 0);
    return world_->Overlap(probe, xf, layerMask);
}

std::vector<Collider*> PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask) {
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    b2Transform xf;
    xf.Set(ToB2(center), angleDegrees * kDegToRad);
    return world_->Overlap(box, xf, layerMask);
}

void PhysicsSystem::PhysicsStep(double dt) { world_->Step(dt); }

void PhysicsSystem::EndFrame() { world_->ReleaseRetired(); }

}  // namespace rumbler
