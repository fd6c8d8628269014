#include "platform/objects/layer_registration.h"

namespace rumbler {

// The engine's physics layer: its component types and hooks.
void RegisterPhysicsLayer() {
    // Component types, by name: their order does not matter.
    RUMBLER_REGISTER(RegisterBoxCollider);
    RUMBLER_REGISTER(RegisterCapsuleCollider);
    RUMBLER_REGISTER(RegisterCircleCollider);
    RUMBLER_REGISTER(RegisterEdgeCollider);
    RUMBLER_REGISTER(RegisterPolygonCollider);
    RUMBLER_REGISTER(RegisterRelativeJoint);
    RUMBLER_REGISTER(RegisterRigidbody);
    RUMBLER_REGISTER(RegisterSliderJoint);
    RUMBLER_REGISTER(RegisterSpringJoint);
    RUMBLER_REGISTER(RegisterWheelJoint);

    // Services and hooks, in the order they install.
    RUMBLER_REGISTER(RegisterLayerCollisions);
    RUMBLER_REGISTER(RegisterPhysicsDemoScene);
}

}  // namespace rumbler
