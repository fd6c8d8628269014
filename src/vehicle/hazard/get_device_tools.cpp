/*
 * Moves a tool handle between its rest place and the carrier's hand. Start records the rest pose,
 * contact with the driver offers the handle through SetMatter and withdraws it through
 * RemoveMatter, and TakeIn and TakeOut reparent it and switch sound and particles together.
 */
#include "vehicle/hazard/get_device_tools.h"

#include "core/audio/audio_manager.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/physics/collider.h"
#include "shared/traction/set_line_pos.h"
#include "vehicle/driver/player_controller.h"

namespace rumbler {
namespace {

// The parent is set first because the position, rotation and scale that follow are relative to it.
// A null parent detaches the handle.
void PlaceUnder(Transform& handle, GameObject* parent, Vec3 position, float rotation) {
    handle.SetParent(parent ? &parent->transform() : nullptr);
    handle.SetLocalPosition(position);
    handle.SetLocalRotation(rotation);
    handle.SetLocalScale({1, 1, 1});
}

// Trigger colliders are ignored, so a driver's trigger area neither offers nor withdraws the
// handle.
PlayerController* SolidDriver(const Collider& other) {
    return other.isTrigger ? nullptr : DriverOf(other);
}
}  // namespace

void GetDeviceTools::Start() {
    GameObject* parent = gameObject().parent();
    // The rest pose has to be read before the first TakeIn, since TakeOut restores exactly these
    // values.
    mainParent = parent;
    mainPos = transform().localPosition();
    mainRot = transform().localRotation();
    lizi = gameObject().Find(kParticlesName);
    if (GameObject* lineObject = parent ? parent->Find(kLineName) : nullptr)
        line = lineObject->GetComponent<SetLinePos>();
    if (SetLinePos* l = line.get()) l->target = &gameObject();
}

void GetDeviceTools::TakeIn(ItemCarrier& player) {
    PlaceUnder(transform(), player.Hand(), {0, 0, 0}, 0);
    AudioManager::Main().AddPlay(audioName, AudioType::Music, AudioMode::Loop, 0);
    ShowParticles(true);
}

void GetDeviceTools::TakeOut(ItemCarrier&) {
    PlaceUnder(transform(), mainParent.get(), mainPos, mainRot);
    AudioManager::Main().Stop(audioName);
    ShowParticles(false);
}

void GetDeviceTools::ShowParticles(bool on) {
    if (GameObject* particles = lizi.get()) particles->SetActive(on);
}

// Enter as well as stay: the first physics step of a contact reports enter only.
void GetDeviceTools::OnTriggerEnter(Collider& other) {
    OnTriggerStay(other);
}

// Repeats the offer on every step of contact, not just at the first touch.
void GetDeviceTools::OnTriggerStay(Collider& other) {
    if (PlayerController* driver = SolidDriver(other)) driver->SetMatter(this);
}

void GetDeviceTools::OnTriggerExit(Collider& other) {
    if (PlayerController* driver = SolidDriver(other)) driver->RemoveMatter(this);
}

void RegisterGetDeviceTools() {
    RegisterComponent<GetDeviceTools>("GetDeviceTools", {Field("audioName", &GetDeviceTools::audioName)});
}

}  // namespace rumbler
