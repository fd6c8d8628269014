#include "vehicle/hazard/gather_device.h"

#include "platform/objects/component_registry.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "shared/items/take_matter.h"
#include "shared/triggers/get_trigger.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/parts/device_btn.h"

namespace rumbler {
namespace {
// Children found by path, declared with the registration at the end of the file.
constexpr const char* kGatherRoom = "物品存放室";
constexpr const char* kGatherIndicator = "展示收集中";
}  // namespace

namespace {

template <class T>
Ref<T> ChildComponent(GameObject& self, const char* path) {
    GameObject* child = self.Find(path);
    return child ? Ref<T>(child->GetComponent<T>()) : Ref<T>();
}
}  // namespace

void GatherDevice::Init(CarController* owner) {
    carController = owner;
    if (isInit) return;
    isInit = true;
    GameObject& self = gameObject();
    gatherBtn = ChildComponent<DeviceBtn>(self, "自动收集按钮");
    getTrigger = ChildComponent<GetTrigger>(self, "物品收集区域");
    matterRoom = self.Find(kGatherRoom);
    showGather = self.Find(kGatherIndicator);
    if (DeviceBtn* button = gatherBtn.get()) button->onClick = [this] { OnButton(); };
    if (GetTrigger* zone = getTrigger.get()) {
        // Enter too: the first step of a contact gets enter only, not stay.
        zone->enter = [this](Collider& other) { OnZoneStay(other); };
        zone->stay = [this](Collider& other) { OnZoneStay(other); };
    }
    SetIsGather(false);
}

void GatherDevice::SetIsGather(bool on) {
    isGather_ = on;
    if (GameObject* indicator = showGather.get()) indicator->SetActive(on);
}

void GatherDevice::OnButton() {
    SetIsGather(!isGather_);
    CheckFull();
}

// Things already in the room are left alone, so their glide to the room is not restarted.
void GatherDevice::OnZoneStay(Collider& other) {
    if (!isGather_) return;
    TakeMatter* item = ItemOf(other);
    GameObject* room = matterRoom.get();
    if (!item || item->isInPlayerHand || !room || item->gameObject().parent() == room) return;
    item->GatherInto(*room);
    CheckFull();
}

void GatherDevice::CheckFull() {
    GameObject* room = matterRoom.get();
    if (room && room->transform().childCount() >= kRoomCapacity) SetIsGather(false);
}

void GatherDevice::FixedUpdate() {
    if (!isGather_) return;
    if (CarController* car = carController.get()) car->GatherDeviceUsing();
}

void RegisterGatherDevice() {
    RegisterComponent<GatherDevice>("GatherDevice", {}, {Required(kGatherRoom), Optional(kGatherIndicator)});
}

}  // namespace rumbler
