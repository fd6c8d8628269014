#pragma once
#include <array>

#include "platform/math/vec.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"

namespace rumbler {

class CosnsignBarrier;
class DeviceBtn;
class GameObject;
class GetTrigger;

// The transporter's flat car. Once its power button is out and the station's lift door is open,
// a push starts it: it carries the vehicle (and the driver standing on it) moveSpeed units to the
// right, 0.1 a physics step, then lets them go. Further pushes halt and restart it on the way.
class ConsignCar : public Component {
  public:
    static constexpr float kStepTravel = 0.1f;  // world units per physics step
    static constexpr float kWheelTurn = -2.5f;  // degrees per physics step (clockwise)

    float moveSpeed = 30;                         // world units the car travels (a distance)
    Ref<CosnsignBarrier> cosnsignBarrier;         // on the parent of the parent
    Ref<GameObject> colliderFront, colliderBack;  // "托运车前端碰撞区", "托运车后端碰撞区"
    Ref<GetTrigger> getTrigger;                   // "托运车汽车位置检测区": the vehicle on the car
    Ref<GameObject> animBar;                      // "托运车围栏": the fence
    Ref<GameObject> animShell;                    // "托运车围栏/按钮外壳"
    Ref<DeviceBtn> moveBtn;                       // "托运车围栏/按钮外壳/托运车动力按钮"
    Vec3 moveBtnRest;                             // its local position on the shell while hidden
    std::array<Ref<GameObject>, 4> wheels;        // "车轮1" … "车轮4"
    float startPosX = 0;                          // world x at start
    bool isMove = false;
    bool isMoveEnd = false;

    bool isCarIn() const;

    void Start() override;
    void FixedUpdate() override;
    // Brings out the power button (after the chains are up).
    void SetBtnOpenAnim();
    void MoveTheCar();

  private:
    void EndRide();
};

}  // namespace rumbler
