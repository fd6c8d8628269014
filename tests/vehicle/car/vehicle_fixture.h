#pragma once
// The vehicle as a level holds it: a root with the driving body "行驶汽车" and the interior
// "汽车内部", the four damageable devices, the sail, and counters for the bus events it sends.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/events/event_system_manager.h"
#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/edge_collider.h"
#include "platform/storage/prefs.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/energy/sail_device.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/propulsion/drive_controller.h"
#include "vehicle/propulsion/driving_rig.h"

namespace rumbler::test {

class VehicleFixture {
  public:
    Engine engine;
    GameObject& root;
    GameObject& interior;
    DisasterDevice& power;
    DisasterDevice& fuel;
    DisasterDevice& sail;
    DisasterDevice& gather;
    SailDevice& sailDevice;
    CarController& car;
    GameObject& drivingBody;
    DriveController& drive;

    // `level`: the content level being played (it decides the starting fuel); `build` adds
    // further parts before the first frame, when the vehicle finds its parts.
    explicit VehicleFixture(int level = 5, const std::function<void(VehicleFixture&)>& build = {})
        : root(Prepare(engine, level)),
          interior(GameObject::Create("汽车内部", &root)),
          power(Device("动力装置")),
          fuel(Device("燃料装置")),
          sail(Device("风帆装置")),
          gather(Device("自动收集装置")),
          sailDevice(sail.gameObject().AddComponent<SailDevice>()),
          car(interior.AddComponent<CarController>()),
          drivingBody(BuildDrivingRig(&root, {0, 2})),
          drive(drivingBody.AddComponent<DriveController>()) {
        GameObject::Create("汽车停留室", &interior);
        GameObject::Create("惩罚", &interior).SetActive(false);
        if (build) build(*this);
        Frames(1);
    }

    GameObject& Child(const std::string& path, bool active = true) {
        GameObject* at = &interior;
        size_t from = 0;
        for (size_t slash = 0; slash != std::string::npos; from = slash + 1) {
            slash = path.find('/', from);
            const std::string name = path.substr(from, slash == std::string::npos ? slash : slash - from);
            GameObject* next = at->Find(name);
            at = next ? next : &GameObject::Create(name, at);
        }
        at->SetActive(active);
        return *at;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Exactly `n` physics steps (a 1/60 s frame runs at most one).
    void FixedSteps(long long n) {
        const long long until = engine.time.fixedStepCount + n;
        while (engine.time.fixedStepCount < until) engine.RunFrame(1.0 / 60);
    }

    // Counts sends of the given event names from now on.
    void Listen(const std::vector<std::string>& names) {
        for (const auto& name : names)
            EventSystemManager::Main().AddEvent(&listener_, name, [this, name] { ++sent[name]; });
    }
    std::map<std::string, int> sent;

  private:
    GameObject& listener_ = GameObject::Create("listener");

    static GameObject& Prepare(Engine& engine, int level) {
        engine.prefs = Prefs::InMemory();
        GameManager::ResetMainForTests();
        GameManager::Main().selectLevel = level;
        GameObject::Create("地面").AddComponent<EdgeCollider>().points = {{-50, 0}, {1000, 0}};
        return GameObject::Create("汽车");
    }
    DisasterDevice& Device(const char* name) {
        return GameObject::Create(name, &interior).AddComponent<DisasterDevice>();
    }
};

}  // namespace rumbler::test
