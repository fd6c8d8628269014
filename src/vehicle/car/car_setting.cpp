// The player's garage choices applied at level start, and the shell that hides the interior.
#include <functional>

#include "core/events/event_system_manager.h"
#include "platform/anim/animator.h"
#include "platform/app/engine.h"
#include "platform/log/log.h"
#include "platform/objects/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tween_builders.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/energy/pressure_device.h"
#include "vehicle/energy/sail_device.h"
#include "vehicle/energy/traction_device.h"
#include "vehicle/hazard/gather_device.h"
#include "vehicle/vehicle_events.h"

namespace rumbler {

namespace {

constexpr const char* kCollectionShell = "外壳/收集室外壳";
constexpr const char* kColourShells = "外壳/汽车外壳/";

// A missing child is only logged, so the removals that follow still run.
void SetActiveAt(GameObject& root, const char* path, bool active) {
    if (GameObject* child = root.Find(path))
        child->SetActive(active);
    else
        Log::Error(root.Path() + "/" + path + ": missing");
}

// Switches off the whole object that holds the component, not just the component. An empty
// reference is passed over silently, unlike a missing path in SetActiveAt.
template <class T>
void SetActiveOf(const Ref<T>& part, bool active) {
    if (T* p = part.get()) p->gameObject().SetActive(active);
}

}  // namespace

void CarController::SetCarSetting(const std::string& setting) {
    Init();
    GameObject& self = gameObject();
    const std::string colourPath = kColourShells + setting;
    if (GameObject* colour = self.Find(colourPath))
        colour->SetActive(true);
    else
        Log::Error(self.Path() + "/" + colourPath + ": no shell of this colour");
    // Emptied first so that a repeated call does not list the collection shell twice. A path
    // without a sprite adds nothing, so SetShell may have two, one or no sprites to fade.
    shells.clear();
    for (const std::string& path : {std::string(kCollectionShell), colourPath})
        if (auto* sprite = self.ComponentAt<SpriteRenderer>(path)) shells.push_back(sprite);
    // Sent after `shells` is filled, so that a handler which fades the shells already finds the
    // sprites of the new colour.
    EventSystemManager::Main().Send(vehicle_events::kSetShellOpen);
    ApplyUnlocks();
}

// A device whose unlock key reads 0 (never unlocked) is taken out of the vehicle.
void CarController::ApplyUnlocks() {
    GameObject& self = gameObject();
    // The actions capture locals by reference, which holds because they run before this method
    // returns.
    const std::pair<const char*, std::function<void()>> removals[] = {
        {"压力装置解锁",
         [&] {
             stopAddPressure = true;
             SetActiveOf(pressureDevice, false);
         }},
        {"修理装置解锁", [&] { SetActiveAt(self, "维修装置", false); }},
        {"牵引装置解锁",
         [&] {
             SetActiveOf(frontTraction, false);
             SetActiveOf(backTraction, false);
         }},
        {"灭火装置解锁",
         [&] {
             noFire = true;
             SetActiveAt(self, "灭火装置", false);
         }},
        {"收集装置解锁",
         [&] {
             SetActiveOf(gatherDevice, false);
             SetActiveAt(self, kCollectionShell, false);
             SetActiveAt(self, "汽车内部碰撞器/碰撞器补充", true);
         }},
        {"风帆装置解锁",
         [&] {
             SetActiveOf(sailDevice, false);
             SetActiveOf(vans, false);
         }},
    };
    const Prefs& prefs = *Engine::Current().prefs;
    // Each key is judged on its own. A value other than 0 does nothing, so a device removed by an
    // earlier call is not brought back here once its key changes.
    for (const auto& [key, remove] : removals)
        if (prefs.GetInt(key) == 0) remove();
}

// Open: the shell is drawn and hides the interior; closed: it is see-through.
void CarController::SetShell(bool open) {
    // Comes before the early return, so the driver's body is shown on every call, whether the
    // shell opens, closes or stays as it is.
    if (auto* player = PlayerController::Main) player->SetPlayerBodyOpen(true);
    if (open == isOpenShell) return;
    isOpenShell = open;
    // The target is white with alpha 1 or 0, and the tween drives the whole colour, so a tinted
    // shell loses its tint along with the fade.
    const Color to{1, 1, 1, open ? 1.f : 0.f};
    for (const auto& shell : shells) {
        SpriteRenderer* sprite = shell.get();
        if (!sprite) continue;
        GameObject* target = &sprite->gameObject();
        // An unfinished fade would write the same colour as the new one. The new fade reads the
        // sprite's current colour, so closing at alpha 0.4 goes on from 0.4 instead of jumping to
        // 1.
        tween::Kill(target);
        tween::ColorTo(
            target, [sprite] { return sprite->color; }, [sprite](Color c) { sprite->color = c; }, to,
            kShellFadeSeconds);
    }
}

}  // namespace rumbler
