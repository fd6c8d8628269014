// Adds the vehicle's and the driver's figures to the --state dump while a driving level runs.
#include "platform/app/app_hooks.h"
#include "platform/app/engine.h"
#include "platform/objects/game_object.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/driver/player_controller.h"
#include "vehicle/hazard/disaster_device.h"
#include "vehicle/hazard/gather_device.h"
#include "vehicle/propulsion/drive_controller.h"

namespace rumbler {
namespace {

// World x and y as a two-number array; depth is left out.
nlohmann::ordered_json Position(const GameObject& object) {
    Vec3 p = object.transform().position();
    return {p.x, p.y};
}

// Figures whose source is absent are left out instead of written as zero, so a reader must test
// for the position, speed, lever and gather keys. The ordered json keeps the keys in the order
// written here.
nlohmann::ordered_json DumpVehicle(const CarController& car) {
    nlohmann::ordered_json j;
    if (DriveController::Main) {
        j["position"] = Position(DriveController::Main->gameObject());
        j["motorSpeed"] = DriveController::Main->motor.motorSpeed;
        j["isBreak"] = DriveController::Main->isBreak;
        // Length of the velocity, so never negative: rolling backwards at 3 gives 3.
        if (const Rigidbody* body = DriveController::Main->mainRig.get()) j["speed"] = body->velocity().Length();
    }
    j["fuelNumber"] = car.fuelNumber;
    j["fuelMax"] = car.fuelMax;
    j["pressureNumber"] = car.pressureNumber;
    j["isDrive"] = car.isDrive;
    j["isInBrake"] = car.isInBrake;
    j["isOpenShell"] = car.isOpenShell;
    if (GameObject* lever = car.gameObject().Find("动力装置/动力按钮"))
        j["leverX"] = lever->transform().localPosition().x;
    float healthMax = 0;
    // Fills healthMax through its parameter, so it has to run before the next line reads it.
    j["minHealth"] = car.GetMinDisaster(healthMax);
    j["healthMax"] = healthMax;
    // Each damageable device's health and fire, so a recording can be checked for where lightning struck.
    nlohmann::ordered_json devices = nlohmann::ordered_json::array();
    // Empty slots are skipped, so the array can be shorter than randomDisaster, and positions in
    // it are not slot numbers.
    for (const auto& device : car.randomDisaster)
        if (const DisasterDevice* d = device.get())
            devices.push_back({{"name", d->gameObject().name}, {"health", d->health}, {"fire", d->fireBehavior}});
    j["devices"] = devices;
    if (const GatherDevice* gather = car.gatherDevice.get()) {
        j["isGather"] = gather->isGather();
        // Stays an empty array when there is no room or nothing in it.
        nlohmann::ordered_json gathered = nlohmann::ordered_json::array();
        if (const GameObject* room = gather->matterRoom.get())
            for (const auto& item : room->transform().children()) gathered.push_back(item->name);
        j["gathered"] = gathered;
    }
    return j;
}

nlohmann::ordered_json DumpDriver(const PlayerController& driver) {
    nlohmann::ordered_json j;
    j["position"] = Position(driver.gameObject());
    j["inCar"] = driver.inCar;
    j["isInLadder"] = driver.isInLadder;
    j["isTakeMatter"] = driver.isTakeMatter;
    // An empty name means nothing is in reach; carrying works the same way, but carryingPosition
    // is then missing.
    j["reach"] = driver.takeMatter ? driver.takeMatter->gameObject().name : std::string();
    j["canjump"] = driver.canjump;
    j["carrying"] = driver.mainTakeMatter ? driver.mainTakeMatter->gameObject().name : std::string();
    if (driver.mainTakeMatter) j["carryingPosition"] = Position(driver.mainTakeMatter->gameObject());
    return j;
}

}  // namespace

// Works in two steps: the hook receives an engine and adds a writer to it, and the writer looks up
// both Main pointers at each dump. A level without a vehicle or driver therefore just lacks that
// key.
void RegisterVehicleStateDump() {
    AppHooks::Get().installServices.push_back([](Engine& engine) {
        engine.stateWriters.push_back([](nlohmann::ordered_json& state) {
            if (CarController::Main) state["vehicle"] = DumpVehicle(*CarController::Main);
            if (PlayerController::Main) state["driver"] = DumpDriver(*PlayerController::Main);
        });
    });
}

}  // namespace rumbler
