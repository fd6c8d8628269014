/*
 * Helpers the gate mechanisms use to find their parts, move a push button's rest position, hold
 * off lightning and play a sound. A missing part is logged and comes back as null, so callers have
 * to test what they get.
 */
#include "mechanisms/gates/mechanism_parts.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_system_manager.h"
#include "level/level_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/slider_joint.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {

GameObject* RequirePart(const GameObject& root, std::string_view path) {
    GameObject* part = root.Find(path);
    if (!part) Log::Error(root.Path() + ": the mechanism has no part \"" + std::string(path) + "\"");
    return part;
}

void ReseatButton(DeviceBtn& button, Vec3 by) {
    Transform& t = button.transform();
    t.SetLocalPosition(t.localPosition() + by);
    button.backPos = t.localPosition();
    const Rigidbody* body = button.gameObject().GetComponent<Rigidbody>();
    GameObject* holder = button.gameObject().parent();
    if (!body || !holder) return;
    for (SliderJoint* slider : holder->GetComponents<SliderJoint>())
        if (slider->connectedBody.get() == body) {
            // Only sliders connected to this button's body are switched off and on. That connects
            // them again at the button's current place, so the move above has to come first.
            slider->SetEnabled(false);
            slider->SetEnabled(true);
        }
}

void HoldOffLightning(const Collider& other) {
    if (other.gameObject().GetComponent<DriveController>())
        EventSystemManager::Main().Send(level_events::kStopLightning);
}

void PlayMechanismSound(const std::string& name) {
    AudioManager::Main().AddPlay(name);
}

}  // namespace rumbler
