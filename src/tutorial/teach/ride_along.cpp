#include "tutorial/teach/ride_along.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"

namespace rumbler {

void RideAlong::OnEnable() {
    Follow();
}

// Before each physics step, so a zone meets the driver where the vehicle is now, and after the
// frame's motion, so a mark is drawn on it.
void RideAlong::FixedUpdate() {
    Follow();
}
void RideAlong::LateUpdate() {
    Follow();
}

void RideAlong::Follow() {
    const GameObject* on = target.get();
    if (!on) return;
    const Vec2 p = on->transform().TransformPoint(local);
    transform().SetPosition({p.x, p.y, transform().position().z});
    transform().SetRotation(on->transform().rotation());
}

void RegisterRideAlong() {
    RegisterComponent<RideAlong>("RideAlong", {Field("target", &RideAlong::target), Field("local", &RideAlong::local)});
}

}  // namespace rumbler
