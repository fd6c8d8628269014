#pragma once
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class GameObject;
class CarController;
class Rigidbody;
class WheelJoint;

// The motor settings copied to all four wheel joints every physics step.
struct JointMotor2D {
    float motorSpeed = 0;      // degrees per second, positive drives forward (+x)
    float maxMotorTorque = 0;  // newton metres
};

// On the driving body "行驶汽车": turns the vehicle's decisions (drive, stop, brake, sail,
// pressure burst, traction pull) into wheel motors, wheel drag and forces, once per physics step.
class DriveController : public Component {
  public:
    static inline DriveController* Main = nullptr;

    Ref<CarController> carController;  // sibling "汽车内部"
    Ref<GameObject> wheels;            // "车轮"
    Ref<WheelJoint> wheel1, wheel2, wheel3, wheel4;
    Ref<Rigidbody> wheel1Rig, wheel2Rig, wheel3Rig, wheel4Rig;
    Ref<Rigidbody> mainRig;  // the driving body's own; the traction bridge attaches it

    float speed = 0;            // degrees per second: the drive motor now
    float speedMax = 1000;      // degrees per second while driving (also the torque, N·m)
    float speedUp = 0;          // degrees per second of burst bonus; falls by kSpeedUpDecay per motor step
    float sailSpeed = 0;        // degrees per second the open sail adds in wind
    float sailSpeedMax = 1000;  // degrees per second
    float holdSpeed = 10000;    // per second: wheel angular drag while braked
    JointMotor2D motor;
    bool stopSpeed = true;
    bool isMoveOn = false;
    bool isBreak = false;
    bool isGetWind = false;
    bool isOpenShell = false;
    bool stopMoveAll = false;
    float dragCarPower = 10;  // newton seconds per traction pull

    static constexpr float kReleasedDrag = 10;     // per second: wheel angular drag off the brake
    static constexpr float kSpeedUpDecay = 5;      // degrees per second, per physics step
    static constexpr float kBurstForce = 25000;    // newtons, for one physics step
    static constexpr double kBurstInterval = 0.1;  // seconds between pushes

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void MoveOn();
    void Stop();
    void Brake();
    void BrakeBack();
    void SpeedUp(float number);
    void DragCarFront();
    void DragCarBack();
    void SetSailSpeed(bool open);
    void ChangeWindGet(bool wind);
    void SetShellOpen();
    void SetShellClose();

  private:
    void FindParts();
    void SetWheelsMotor(bool on);
    void SetWheelsDrag(float drag);
    void Burst(int pushesLeft);
    void Pull(float direction);
};

}  // namespace rumbler
