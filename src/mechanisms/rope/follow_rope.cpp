/*
 * Moves the object a fixed share of the way to the driver on each physics step. Start captures the
 * driver once; if there is none at that moment, the object stays where it is.
 */
#include "mechanisms/rope/follow_rope.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler {
namespace {
constexpr float kShare = 0.1f;  // of the remaining way, per physics step
}  // namespace

void FollowRope::Start() {
    if (PlayerController::Main) parent = Ref<GameObject>(&PlayerController::Main->gameObject());
}

void FollowRope::FixedUpdate() {
    if (!parent) return;
    const Vec3 here = transform().position();
    // Towards a driver standing still, a gap of 10 becomes 9, then 8.1, then 7.29.
    transform().SetPosition(here + (parent->transform().position() - here) * kShare);
}

void RegisterFollowRope() {
    RegisterComponent<FollowRope>("FollowRope");
}

}  // namespace rumbler
