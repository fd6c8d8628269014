#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/app/engine_system.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/raycast_hit.h"

namespace rumbler {

class Collider;
class PhysicsWorld;

// The 2D simulation of the current engine. Each physics step it carries bodies to the poses
// game code gave their objects, simulates, writes dynamic and kinematic poses back to their
// objects and then reports contacts. Created by the first body or collider (or by Get()).
class PhysicsSystem : public EngineSystem {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    static PhysicsSystem& Get();

    PhysicsSettings settings;

    // Every collider the segment from `origin` along `direction` for `distance` world units
    // crosses, nearest first; only colliders whose object's layer is in `layerMask`.
    std::vector<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = kAllLayers,
                                    bool hitTriggers = true);
    std::optional<RaycastHit> RaycastFirst(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = kAllLayers,
                                           bool hitTriggers = true);
    // Colliders containing the point / overlapping the box, in the order they joined.
    std::vector<Collider*> OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    // Whether `collider` contains the point: OverlapPoint's answer for one collider, without a
    // search of the world.
    bool ColliderContains(const Collider& collider, Vec2 point);
    std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask = kAllLayers);

    void PhysicsStep(double dt) override;
    void EndFrame() override;

    PhysicsWorld& world() { return *world_; }

  private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace rumbler
