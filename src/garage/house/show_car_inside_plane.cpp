/*
 * Matches the vehicle's cut-away to the unlock flags in the prefs. Init runs HideLockedDevices
 * once on the plane's own object, and ShowGather later switches the collection room's shell by
 * itself.
 */
#include "garage/house/show_car_inside_plane.h"

#include <initializer_list>

#include "platform/app/engine.h"
#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/storage/prefs.h"

namespace rumbler {

namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kCollectionShell = "收集室外壳/收集室外壳";
}  // namespace

namespace {

struct DeviceParts {
    const char* unlockKey;
    std::initializer_list<const char*> parts;
};
// One key can govern several parts, which are hidden together. Parts are found by name below the
// cut-away, so a renamed scene object is skipped without notice.
const DeviceParts kDeviceParts[] = {
    {"压力装置解锁", {"减压装置", "喷气口"}},
    {"牵引装置解锁", {"前牵引", "后牵引"}},
    {"修理装置解锁", {"修理装置"}},
    {"灭火装置解锁", {"灭火装置"}},
    {"收集装置解锁", {"收集室", "收集室外壳"}},
    {"风帆装置解锁", {"风帆", "风向标"}},
};
}  // namespace

void HideLockedDevices(GameObject& cutAway) {
    Prefs* prefs = Engine::Current().prefs.get();
    for (const DeviceParts& device : kDeviceParts) {
        // Any value other than 0 counts as unlocked, and without prefs each device is treated as
        // locked. Parts are only hidden here, never switched back on.
        if (prefs && prefs->GetInt(device.unlockKey) != 0) continue;
        for (const char* part : device.parts)
            if (GameObject* o = cutAway.Find(part)) o->SetActive(false);
    }
}

void ShowCarInsidePlane::Init(HousePlane& owner) {
    housePlane = &owner;
    if (isInit) return;
    isInit = true;
    HideLockedDevices(gameObject());
}

void ShowCarInsidePlane::ShowGather(bool show) {
    if (GameObject* shell = gameObject().Find(kCollectionShell)) shell->SetActive(show);
}

void RegisterShowCarInsidePlane() {
    RegisterComponent<ShowCarInsidePlane>("ShowCarInsidePlane", {}, {Optional(kCollectionShell)});
}

}  // namespace rumbler
