#pragma once

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/time/routines.h"

namespace rumbler {

class AudioSource;
class CarController;
class GameObject;

// The health and fire of one damageable device (power, fuel, sail, collection). Health wears by
// use, falls by hits and fire and comes back by the repair tool; fire grows by itself once
// started and is fought with the extinguisher. Health reaching 0 ends the level.
class DisasterDevice : public Component {
  public:
    static constexpr float kHealthMax = 1500;
    static constexpr int kFireGrowthSteps = 100;        // growth ticks from no fire to full
    static constexpr double kFireGrowthInterval = 0.1;  // seconds of game time between ticks
    static constexpr double kWarningSeconds = 0.5;      // warning bar stays this long after a loss
    static constexpr float kRepairHelpBelow = 0.8f;     // health fraction that opens the repair help
    static constexpr int kRepairHelpFromLevel = 3;      // content level from which it opens
    static constexpr float kFireHelpAbove = 0.8f;       // fire fraction that opens the extinguisher help
    static constexpr float kDamageMarkScale = 3;        // damage marks' scale at no health

    float healRestore = 5;        // health per physics step of repair
    float healthRunLoss = 0.2f;   // health per use of the device (uses are per physics step for most devices)
    float healthFireLoss = 0.5f;  // health per physics step while burning: 60 s from full to none

    Ref<CarController> carController;
    float fireBehavior = 0;  // fire size, 0 (none) .. fireBehaviorMax
    float fireBehaviorMax = 100;
    float health = kHealthMax;         // 0 .. healthMax()
    Ref<GameObject> fireDisaster;      // "设备灾害/火灾/展示"
    Ref<GameObject> healthDisaster_1;  // "设备灾害/损坏/展示1"
    Ref<GameObject> healthDisaster_2;  // "设备灾害/损坏/展示2"
    Ref<GameObject> healthFillShow;    // "设备灾害/损坏/损坏计量表/遮罩控制器"
    Ref<GameObject> warningFill;       // "设备灾害/损坏/损坏计量表/警告计量条"
    // "灭火够到区", optional: a second damage zone within the extinguisher's reach, for a device
    // that stands out of it; live only while the device burns.
    Ref<GameObject> fireReach;
    Ref<AudioSource> fireAudio;  // "Audio/起火", looping, volume = fire fraction
    bool isInit = false;

    float healthMax() const { return kHealthMax; }

    void Init(CarController* owner);
    bool GetDeviceState() const { return health > 0; }
    void SetDeviceUsing();
    void SetHealthAdd(float number);
    void SetHealRestore();
    void SetOnFire();
    void FireReduced();
    void CloseFire();
    void SetFireShow();
    void SetHealthShow();

    void FixedUpdate() override;

  private:
    RoutineHandle setWarning_;
    RoutineHandle fireAdd_;

    void SetUp();
    void AddFireAudio();
    void StartWarning();
};

}  // namespace rumbler
