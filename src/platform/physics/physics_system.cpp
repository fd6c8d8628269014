/*
 * Gives the engine its physics service: queries, steps and end-of-frame cleanup are passed on to
 * the PhysicsWorld it owns. Point and box queries are first turned into Box2D shapes with a
 * transform, angles going from degrees to radians. A hook registered at startup copies a scene's
 * layer collisions into the settings that the world was constructed with.
 */
#include "platform/physics/physics_system.h"

#include "platform/app/engine.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/scene/scene_settings.h"

namespace rumbler {

namespace {

// A scene file's "layerCollisions" becomes the running engine's collision matrix when the scene
// activates. Every pair is written, so a scene without the block collides on every pair again.
void ApplyLayerCollisions(const SceneSettings& scene) {
    if (!Engine::HasCurrent()) return;
    PhysicsSettings& settings = PhysicsSystem::Get().settings;
    // The matrix is symmetric, so starting b at a covers all 528 pairs once. Writing only the
    // pairs that differ keeps matrixVersion unchanged, and so avoids filtering again, when the
    // scene has the same matrix.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b)
            if (settings.LayerCollides(a, b) != scene.Collide(a, b))
                settings.SetLayerCollision(a, b, scene.Collide(a, b));
}

}  // namespace

void RegisterLayerCollisions() {
    SceneSettingsHooks::AddApplier(ApplyLayerCollisions);
}

// settings is declared before world_, so it is already constructed when the world receives it.
PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>(settings)) {}

// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// complete type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    return Engine::Current().System<PhysicsSystem>();
}

std::vector<RaycastHit> PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                               bool hitTriggers) {
    return world_->Raycast(origin, direction, distance, layerMask, hitTriggers);
}

std::optional<RaycastHit> PhysicsSystem::RaycastFirst(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                      bool hitTriggers) {
    // Gathers every hit and relies on Raycast returning the nearest first.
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

bool PhysicsSystem::ColliderContains(const Collider& collider, Vec2 point) {
    b2CircleShape probe;
    probe.m_radius = 0;
    b2Transform xf;
    xf.Set(ToB2(point), 0);
    return world_->Overlaps(collider, probe, xf);
}

std::vector<Collider*> PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask) {
    b2PolygonShape box;
    // SetAsBox takes half extents. The lower bound keeps a flat box a valid polygon: size 2 by 0
    // becomes half extents 1 by b2_linearSlop.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    b2Transform xf;
    xf.Set(ToB2(center), angleDegrees * kDegToRad);
    return world_->Overlap(box, xf, layerMask);
}

void PhysicsSystem::PhysicsStep(double dt) {
    world_->Step(dt);
}

void PhysicsSystem::EndFrame() {
    world_->ReleaseRetired();
}

}  // namespace rumbler
