// One physics step of the whole vehicle: the driving body on four motor-driven wheel joints, the
// interior following it, CarController and DriveController deciding and driving, the power,
// brake, pressure, fuel, sail, collection and traction devices with the four damage states —
// driving on flat ground with the sail open in wind. Each iteration is one 0.02 s frame, which
// runs exactly one physics step (and the frame's small per-frame work besides). The rig is built
// once a repetition, headless (no sound device), outside the timed steps, on ground long enough
// for all of them.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/state/game_manager.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/edge_collider.h"
#include "platform/storage/prefs.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/energy/fuel_device.h"
#include "vehicle/energy/power_device.h"
#include "vehicle/energy/pressure_device.h"
#include "vehicle/energy/sail_device.h"
#include "vehicle/energy/traction_device.h"
#include "vehicle/hazard/brake_device.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/hazard/gather_device.h"
#include "vehicle/propulsion/drive_controller.h"
#include "vehicle/propulsion/driving_rig.h"

namespace {

using namespace rumbler;

constexpr int kSteps = 20000;           // 400 s of driving, some 4 500 units
constexpr float kGroundLength = 10000;  // world units

struct VehicleRig {
    Engine engine{Options{.headless = true}};
    CarController* car = nullptr;

    VehicleRig() {
        engine.prefs = Prefs::InMemory();
        for (const char* key :
             {"压力装置解锁", "修理装置解锁", "牵引装置解锁", "灭火装置解锁", "收集装置解锁", "风帆装置解锁"})
            engine.prefs->SetInt(key, 1);
        GameManager::ResetMainForTests();
        GameManager::Main().selectLevel = 5;
        GameObject::Create("地面").AddComponent<EdgeCollider>().points = {{-50, 0}, {kGroundLength, 0}};
        GameObject& root = GameObject::Create("汽车");
        GameObject& interior = GameObject::Create("汽车内部", &root);
        auto device = [&](const char* name) -> GameObject& { return GameObject::Create(name, &interior); };
        GameObject& power = device("动力装置");
        power.AddComponent<PowerDevice>();
        power.AddComponent<DisasterDevice>();
        device("刹车装置").AddComponent<BrakeDevice>();
        device("压力装置").AddComponent<PressureDevice>();
        GameObject& fuel = device("燃料装置");
        fuel.AddComponent<FuelDevice>();
        fuel.AddComponent<DisasterDevice>();
        GameObject& sail = device("风帆装置");
        sail.AddComponent<SailDevice>();
        sail.AddComponent<DisasterDevice>();
        GameObject& gather = device("自动收集装置");
        gather.AddComponent<GatherDevice>();
        gather.AddComponent<DisasterDevice>();
        device("前牵引").AddComponent<TractionDevice>().front = true;
        device("后牵引").AddComponent<TractionDevice>().back = true;
        device("汽车停留室");
        device("惩罚").SetActive(false);
        car = &interior.AddComponent<CarController>();
        BuildDrivingRig(&root, {0, 2}).AddComponent<DriveController>();
        engine.RunFrame(0);  // Awake / Start
        car->SetPowerNumber(100);
        car->ChangeWind(true);
        car->ChangeSailBtnClick();
    }
    void Step() { engine.RunFrame(Time::kFixedDeltaTime); }
};

void VehicleStep(benchmark::State& state) {
    auto rig = std::make_unique<VehicleRig>();
    for (auto _ : state) rig->Step();
    state.counters["x"] = rig->car->transform().position().x;  // how far it drove: still on the ground
}

BENCHMARK(VehicleStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(5);

}  // namespace
