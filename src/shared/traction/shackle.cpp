/*
 * Tells a traction hook when it reaches this anchor and when it leaves: both trigger events pass
 * the shackle to the TractionTools on the touching collider's object, and colliders without one
 * are ignored.
 */
#include "shared/traction/shackle.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "shared/traction/traction_tools.h"

namespace rumbler {

namespace {

TractionTools* HookOf(Collider& other) {
    return other.gameObject().GetComponent<TractionTools>();
}
}  // namespace

void Shackle::OnTriggerEnter(Collider& other) {
    if (TractionTools* hook = HookOf(other)) hook->SetShackle(this);
}

void Shackle::OnTriggerExit(Collider& other) {
    if (TractionTools* hook = HookOf(other)) hook->RemoveShackle(this);
}

void RegisterShackle() {
    RegisterComponent<Shackle>("Shackle");
}

}  // namespace rumbler
