#include "vehicle/hazard/device_tools.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/physics/collider.h"
#include "vehicle/hazard/disaster_device.h"

namespace rumbler {
namespace {

// The device whose damage zone `zone` is, or nullptr when it is not such a zone. A zone lies on
// the device's child or deeper (its fire reach zone).
DisasterDevice* DeviceOfZone(Collider& zone) {
    GameObject& object = zone.gameObject();
    if (object.name != DeviceTools::kZoneName || !object.parent()) return nullptr;
    return object.parent()->GetComponentInParent<DisasterDevice>();
}
}  // namespace

void DeviceTools::OnTriggerEnter(Collider& other) {
    if (DisasterDevice* device = DeviceOfZone(other)) disasterDevice = device;
}

void DeviceTools::OnTriggerExit(Collider& other) {
    DisasterDevice* device = DeviceOfZone(other);
    if (device && disasterDevice == device) disasterDevice.reset();
}

void DeviceTools::FixedUpdate() {
    DisasterDevice* device = disasterDevice.get();
    if (!device) return;
    if (setFire) device->FireReduced();
    if (setHealth) device->SetHealRestore();
}

void RegisterDeviceTools() {
    RegisterComponent<DeviceTools>(
        "DeviceTools", {Field("setFire", &DeviceTools::setFire), Field("setHealth", &DeviceTools::setHealth)});
}

}  // namespace rumbler
