#include "shared/triggers/get_trigger.h"

#include "platform/objects/component_registry.h"

namespace rumbler {

void GetTrigger::OnTriggerEnter(Collider& other) {
    enter(other);
}

void GetTrigger::OnTriggerStay(Collider& other) {
    isTrigger = true;
    stay(other);
}

// Any leaver lowers the flag, even with others still inside; their next stay raises it again.
void GetTrigger::OnTriggerExit(Collider& other) {
    isTrigger = false;
    exit(other);
}

void RegisterGetTrigger() {
    RegisterComponent<GetTrigger>("GetTrigger");
}

}  // namespace rumbler
