#pragma once
#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/time/routines.h"

namespace rumbler {

class GameObject;
class Animator;
class SpriteRenderer;
class DriveController;
class PowerDevice;
class BrakeDevice;
class PressureDevice;
class FuelDevice;
class SailDevice;
class GatherDevice;
class DisasterDevice;
class TractionDevice;

// The vehicle's hub on the interior "汽车内部": owns fuel and pressure, wires the on-board
// devices, decides each physics step whether the vehicle drives, and turns hits, lightning and
// timed random damage into damage or fire on the devices.
class CarController : public Component {
  public:
    // The vehicle of the running level; set in Awake, cleared when this one goes.
    static inline CarController* Main = nullptr;

    int fuelNumber = 0;      // units left; 1 unit burns per driving physics step; <= 0 is empty
    int fuelMax = 1750;      // units in a full tank (35 s of driving at 50 steps per second)
    int pressureNumber = 0;  // units; 1 unit builds per driving physics step
    int pressureMax = 1000;  // units; held here the power device wears by 1 health per step

    Ref<GameObject> recRoom;  // "汽车停留室": the driver's parent while inside
    Ref<DriveController> driveController;
    Ref<PowerDevice> powerDevice;
    Ref<BrakeDevice> brakeDevice;
    Ref<PressureDevice> pressureDevice;
    Ref<FuelDevice> fuelDevice;
    Ref<SailDevice> sailDevice;
    Ref<GatherDevice> gatherDevice;
    Ref<DisasterDevice> powerDisaster;
    Ref<DisasterDevice> fuelDisaster;
    Ref<DisasterDevice> sailDisaster;
    Ref<DisasterDevice> gatherDisaster;
    // Power, fuel, sail, collection: the pool for lightning and random damage.
    std::vector<Ref<DisasterDevice>> randomDisaster;
    Ref<TractionDevice> frontTraction;
    Ref<TractionDevice> backTraction;
    Ref<Animator> vans;                       // "风向标", states "Open" and "Close"
    std::vector<Ref<SpriteRenderer>> shells;  // faded together by SetShell

    bool isDrive = false;
    bool isInBrake = false;
    bool stopAddPressure = false;
    bool noFire = false;
    bool protectCar = false;
    bool isOpenShell = false;
    Ref<GameObject> sanction;  // "惩罚": while active a game over is "isDead"
    bool isInit = false;

    static constexpr float kHealthMax = 1500;          // device health at full
    static constexpr double kRandomDamageEvery = 120;  // seconds of game time
    static constexpr double kShellFadeSeconds = 1;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Init();
    void SetCarSetting(const std::string& setting);
    void SetPowerNumber(int power);
    void SetFuelShow();
    void SetPowerDeviceBtnOpen();
    void Brake();
    void StopCar();
    void ReleasePressure();
    void AddFuelBtnClick();
    void AddFuel(float number);
    void ChangeSailBtnClick();
    void SetSail(bool open);
    void SetSailUsing();
    void SetShell(bool open);
    void GatherDeviceUsing();
    void DragCarFront();
    void DragCarBack();
    void CarBeHit(float speed);
    void SailBeHit();
    float GetMinDisaster(float& healthMax) const;
    void ChangeWind(bool wind);
    void GameOver();
    void OnLightning();
    void RandomDamage();

    float fuelPercent() const { return static_cast<float>(fuelNumber) * 100.f / static_cast<float>(fuelMax); }
    float pressurePercent() const {
        return static_cast<float>(pressureNumber) * 100.f / static_cast<float>(pressureMax);
    }

    // The vehicle fell out of the world; it is lost like a fallen driver (car_fall.cpp).
    bool isFallen = false;

  private:
    RoutineHandle randomDamage_;
    // Where the driving body stood a second or two ago, above the world's floor (car_fall.cpp).
    Vec3 safeSpot_, lastSpot_;
    bool hasSafeSpot_ = false;
    double spotAge_ = 0;

    void FindParts();
    void InitDevices();
    void RegisterEvents();
    void RegisterCommandEvents();
    void ApplyLevelFuel();
    void StartRandomDamage();
    void FollowDrivingBody();
    void ApplyTraction();
    void BurnFuel();
    void BuildPressure();
    void ReleaseBrake();
    DisasterDevice* PickActiveDisaster() const;
    void ApplyUnlocks();
    void WatchFall();
    void ReturnFromFall();
};

}  // namespace rumbler
