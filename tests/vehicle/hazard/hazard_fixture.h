#pragma once
// A damageable device with its display children, owned by a vehicle hub that never runs itself.
#include "core/state/game_manager.h"
#include "platform/objects/transform.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/parts/parts_fixture.h"

namespace rumbler::test {

struct HazardRig : PartsEngine {
    HazardRig() {
        GameManager::ResetMainForTests();
        GameObject& hub = GameObject::Create("汽车内部");
        car = &hub.AddComponent<CarController>();
        car->SetEnabled(false);  // only its GameOver and noFire are used
    }

    // A device under the hub with its zone "设备灾害" and the five display children.
    DisasterDevice& MakeDevice(const std::string& name = "动力装置") {
        GameObject& device = GameObject::Create(name, &car->gameObject());
        GameObject& zone = GameObject::Create("设备灾害", &device);
        zone.AddComponent<BoxCollider>().isTrigger = true;
        GameObject& fire = GameObject::Create("火灾", &zone);
        GameObject::Create("展示", &fire);
        GameObject& damage = GameObject::Create("损坏", &zone);
        GameObject::Create("展示1", &damage);
        GameObject::Create("展示2", &damage);
        GameObject& meter = GameObject::Create("损坏计量表", &damage);
        GameObject::Create("遮罩控制器", &meter);
        GameObject::Create("警告计量条", &meter).SetActive(false);
        auto& disaster = device.AddComponent<DisasterDevice>();
        disaster.healthRunLoss = 4;
        disaster.healthFireLoss = 0;
        disaster.healRestore = 5;
        disaster.Init(car);
        return disaster;
    }

    CarController* car = nullptr;
};

}  // namespace rumbler::test
