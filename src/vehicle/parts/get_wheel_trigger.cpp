#include "vehicle/parts/get_wheel_trigger.h"

#include "platform/objects/component_registry.h"

#include "platform/app/engine.h"

namespace rumbler {

// Enter counts too: a contact's first physics step reports enter, not stay.
void GetWheelTrigger::OnTriggerEnter(Collider&) {
    Touched();
}
void GetWheelTrigger::OnTriggerStay(Collider&) {
    Touched();
}

void GetWheelTrigger::Touched() {
    isInTrigger = true;
    closeTrigger_.Stop();
    closeTrigger_ = Engine::Current().routines.Wait(
        kHoldSeconds, [this] { CloseTrigger(); }, &gameObject());
}

void GetWheelTrigger::CloseTrigger() {
    isInTrigger = false;
}

void RegisterGetWheelTrigger() {
    RegisterComponent<GetWheelTrigger>("GetWheelTrigger");
}

}  // namespace rumbler
